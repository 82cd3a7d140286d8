/*
 * Creates new files that are marked for deletion on close, and lets the caller keep, close or
 * delete them. PendingFileBeside finds a free name beside another file by trying numbered names.
 */
#include "platform/pending_file.h"

#include "platform/pending_name.h"

namespace quorvel {
namespace {

bool DeleteOnClose(HANDLE file, bool deleteIt) {
    FILE_DISPOSITION_INFO disposition{deleteIt};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

PendingFile::PendingFile(std::wstring path, DWORD attributes, SECURITY_ATTRIBUTES* security)
    : path_(std::move(path)),
      // The owner of a file may always change its rights: the new file's owner is us.
      file_(CreateFileW(path_.c_str(), GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES, 0,
                        security, CREATE_NEW, attributes, nullptr)) {
    // If the deletion mark cannot be set, the file is closed and deleted by name. The original
    // error is then restored, so the caller's GetLastError reports the real cause.
    if (file_ && !DeleteOnClose(file_.get(), true)) {
        const DWORD error = GetLastError();
        file_.reset();
        DeleteFileW(path_.c_str());
        SetLastError(error);
    }
}

bool PendingFile::Keep() { return DeleteOnClose(file_.get(), false); }

void PendingFile::Delete() {
    DeleteOnClose(file_.get(), true);
    file_.reset();
}

PendingFile PendingFileBeside(const std::wstring& path, DWORD attributes, SECURITY_ATTRIBUTES* security) {
    const DWORD stamp = GetTickCount() ^ (GetCurrentProcessId() << 16);
    PendingFile file;
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        file = PendingFile(PendingPathBeside(path, stamp + attempt), attributes, security);
        // Only a taken name moves on to the next number, up to 100 tries; any other failure, or
        // the last try, returns the empty file.
        if (file || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return file;
}

}  // namespace quorvel
