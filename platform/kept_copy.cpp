#include "platform/kept_copy.h"

#include <vector>

#include "platform/file_security.h"
#include "platform/handles.h"
#include "platform/write_all.h"

namespace quorvel {
namespace {

// Small pieces: the copy is made while the new list is held in memory whole.
bool CopyContent(HANDLE from, HANDLE to) {
    std::vector<char> buffer(64u << 10);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return false;
        if (read == 0) return true;
        if (WriteAll(to, std::string_view(buffer.data(), read)) != 0) return false;
    }
}

}  // namespace

KeptCopy::KeptCopy(const std::wstring& path) {
    // The file is open to the save for writing; reading it beside that must allow it.
    const FileHandle source(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    OwnerOnlyRights rights;
    // A copy that others could read would show them what the file may not.
    if (!source || !rights.Attributes()) return;
    PendingFile copy = PendingFileBeside(path, FILE_ATTRIBUTE_NORMAL, rights.Attributes());
    // Until it is kept, a copy that is not complete goes with its handle.
    if (copy && CopyContent(source.get(), copy.Handle()) && FlushFileBuffers(copy.Handle()) && copy.Keep())
        copy_ = std::move(copy);
}

}  // namespace quorvel
