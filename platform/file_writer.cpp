#include "platform/file_writer.h"

#include <windows.h>

#include <algorithm>

#include "platform/handles.h"
#include "platform/sibling_path.h"

namespace quorvel {
namespace {

// Large writes go in pieces that every file system and network redirector takes.
constexpr std::size_t kLargestWrite = 32u << 20;

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        DWORD written = 0;
        // A write may report success having written less: count what arrived.
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A new, uniquely named file in the target's folder.
FileHandle CreateSibling(const std::wstring& target, std::wstring& path) {
    const DWORD stamp = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[32];
        wsprintfW(name, L"~qv%08lx.tmp", static_cast<unsigned long>(stamp + attempt));
        path = SiblingPath(target, name);
        FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return FileHandle();
}

}  // namespace

WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes) {
    if (path.empty()) return WriteOutcome::CannotCreate;
    {
        // The target must be open to us for writing, as writing it in place would need.
        FileHandle existing(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!existing && GetLastError() != ERROR_FILE_NOT_FOUND) return WriteOutcome::CannotCreate;
        // A device (NUL, a pipe, a console) is no file to replace: it takes the bytes directly.
        if (existing && GetFileType(existing.get()) != FILE_TYPE_DISK)
            return WriteAll(existing.get(), bytes) ? WriteOutcome::Written : WriteOutcome::CannotWrite;
    }

    std::wstring temporary;
    FileHandle file = CreateSibling(path, temporary);
    if (!file) return WriteOutcome::CannotCreate;
    const bool complete = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    file.reset();
    if (!complete) {
        DeleteFileW(temporary.c_str());
        return WriteOutcome::CannotWrite;
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return WriteOutcome::CannotCreate;
    }
    return WriteOutcome::Written;
}

}  // namespace quorvel
