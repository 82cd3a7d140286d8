#include "platform/pending_file.h"

namespace quorvel {
namespace {

bool DeleteOnClose(HANDLE file, bool deleteIt) {
    FILE_DISPOSITION_INFO disposition{deleteIt};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

PendingFile::PendingFile(std::wstring path, DWORD attributes)
    : path_(std::move(path)),
      file_(CreateFileW(path_.c_str(), GENERIC_WRITE | DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES, 0, nullptr,
                        CREATE_NEW, attributes, nullptr)) {
    if (file_ && !DeleteOnClose(file_.get(), true)) {
        const DWORD error = GetLastError();
        file_.reset();
        DeleteFileW(path_.c_str());
        SetLastError(error);
    }
}

bool PendingFile::Keep() {
    const bool kept = DeleteOnClose(file_.get(), false);
    file_.reset();
    return kept;
}

}  // namespace quorvel
