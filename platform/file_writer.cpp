#include "platform/file_writer.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/file_security.h"
#include "platform/handles.h"
#include "platform/pending_file.h"
#include "platform/sibling_path.h"

namespace quorvel {
namespace {

// Large writes go in pieces that every file system and network redirector takes.
constexpr std::size_t kLargestWrite = 32u << 20;
// What a user sees of a file besides its content and rights. The system keeps the other
// attributes in a replacement itself, or sets them anew on any write (archive).
constexpr DWORD kShownAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// 0, or the error that stopped the writing.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) return GetLastError();
        // A write may report success having written less: count what arrived. One that
        // takes nothing has found the disk full.
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

bool LacksRoom(DWORD error) {
    constexpr DWORD kDiskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == kDiskQuotaExceeded;
}

FileHandle OpenForWriting(const std::wstring& path) {
    return FileHandle(CreateFileW(path.c_str(), GENERIC_WRITE | READ_CONTROL | FILE_READ_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The path of the file itself, a symbolic link resolved; empty when the system cannot tell.
std::wstring FinalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);  // the room asked for, its terminating zero included
    }
}

// What a save needs to know of the existing file it writes.
struct Target {
    std::wstring path;  // the file itself; empty when unknown
    DWORD attributes = 0;
    DWORD links = 0;  // 0 when unknown
    std::uint64_t allocated = 0;
};

Target Inspect(HANDLE file) {
    Target target;
    FILE_BASIC_INFO basic;
    FILE_STANDARD_INFO standard;
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard))
        return target;
    target.path = FinalPath(file);
    target.attributes = basic.FileAttributes;
    target.links = standard.NumberOfLinks;
    target.allocated = static_cast<std::uint64_t>(standard.AllocationSize.QuadPart);
    return target;
}

// "~qvXXXXXXXX.tmp" for a number, formatted here: the system's formatter lives in the
// library of the windows, which a run that shows none would load for it.
std::wstring TemporaryName(DWORD number) {
    std::wstring name = L"~qv00000000.tmp";
    for (int digit = 10; digit >= 3; --digit, number >>= 4) name[digit] = L"0123456789abcdef"[number & 15];
    return name;
}

// A pending file under a new name in the folder of the file it is to replace.
PendingFile CreateBeside(const std::wstring& target, DWORD attributes) {
    const DWORD stamp = GetTickCount() ^ (GetCurrentProcessId() << 16);
    PendingFile file;
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        file = PendingFile(SiblingPath(target, TemporaryName(stamp + attempt)), attributes);
        if (file || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return file;
}

// Whether a new file, as the system made it, is what the target is to a user: the same
// owner and rights and the same shown attributes. Windows would carry the rights over on
// replacing, Wine carries nothing over; asking the new file holds on both.
bool Alike(HANDLE target, DWORD targetAttributes, HANDLE made) {
    FILE_BASIC_INFO basic;
    return GetFileInformationByHandleEx(made, FileBasicInfo, &basic, sizeof basic) &&
           (basic.FileAttributes & kShownAttributes) == (targetAttributes & kShownAttributes) &&
           SameOwnerAndRights(target, made);
}

// Writes the content into a replacement beside the target and lets it take the target's
// place. Nothing when the target is to be written in place instead; the target's handle
// is closed by then if the replacement got as far as trying to take its place.
std::optional<WriteOutcome> WriteReplacement(FileHandle& file, const Target& target, std::string_view bytes) {
    // Other names of a hard-linked file would keep the old content.
    if (target.path.empty() || target.links != 1) return std::nullopt;
    PendingFile replacement = CreateBeside(target.path, target.attributes & kShownAttributes);
    // No file can be made beside it (no right to create files, no free entry), or the new
    // file would not be what the target is.
    if (!replacement || !Alike(file.get(), target.attributes, replacement.Handle())) return std::nullopt;
    DWORD error = WriteAll(replacement.Handle(), bytes);
    // On the disk before it takes the target's place, so that a crash cannot leave it empty.
    if (error == 0 && !FlushFileBuffers(replacement.Handle())) error = GetLastError();
    // Without room beside the target there may be room in its place; the replacement goes
    // first, giving back the room it took.
    if (error != 0) return LacksRoom(error) ? std::nullopt : std::optional(WriteOutcome::CannotWrite);
    const std::wstring path = replacement.Path();
    if (!replacement.Keep()) return std::nullopt;
    file.reset();  // ReplaceFileW opens the target itself
    // Windows carries the target's attributes, rights, streams and creation time over.
    if (ReplaceFileW(target.path.c_str(), path.c_str(), nullptr, 0, nullptr, nullptr)) return WriteOutcome::Written;
    // Without a backup name, a replacement that could not be renamed may leave the target
    // gone: the complete new content then takes its name rather than being lost with it.
    if (GetFileAttributesW(target.path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND &&
        MoveFileExW(path.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH))
        return WriteOutcome::Written;
    DeleteFileW(path.c_str());
    return std::nullopt;
}

// Whether writing over the file can be known to run out of room: the content needs more
// than the room the file holds and the free space together.
bool KnownNotToFit(const std::wstring& path, std::uint64_t allocated, std::uint64_t length) {
    ULARGE_INTEGER free;
    return length > allocated && GetDiskFreeSpaceExW(SiblingPath(path, L"").c_str(), &free, nullptr, nullptr) &&
           length - allocated > free.QuadPart;
}

WriteOutcome WriteInPlace(HANDLE file, const std::wstring& path, std::uint64_t allocated, std::string_view bytes) {
    if (KnownNotToFit(path, allocated, bytes.size())) return WriteOutcome::CannotWrite;
    return WriteAll(file, bytes) == 0 && SetEndOfFile(file) ? WriteOutcome::Written : WriteOutcome::CannotWrite;
}

// A new file is written under its own name, and gone again should the writing fail.
WriteOutcome WriteNewFile(const std::wstring& path, std::string_view bytes) {
    PendingFile file(path, FILE_ATTRIBUTE_NORMAL);
    if (!file) return WriteOutcome::CannotCreate;
    if (WriteAll(file.Handle(), bytes) != 0) return WriteOutcome::CannotWrite;
    return file.Keep() ? WriteOutcome::Written : WriteOutcome::CannotWrite;
}

}  // namespace

WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes) {
    if (path.empty()) return WriteOutcome::CannotCreate;
    // The target must be open to us for writing, as writing it in place would need; held
    // so, no other program opens it while the replacement is written.
    FileHandle file = OpenForWriting(path);
    if (!file) return GetLastError() == ERROR_FILE_NOT_FOUND ? WriteNewFile(path, bytes) : WriteOutcome::CannotCreate;
    // A device (NUL, a pipe, a console) is no file to replace: it takes the bytes directly.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return WriteAll(file.get(), bytes) == 0 ? WriteOutcome::Written : WriteOutcome::CannotWrite;

    const Target target = Inspect(file.get());
    if (std::optional<WriteOutcome> outcome = WriteReplacement(file, target, bytes)) return *outcome;
    if (!file) file = OpenForWriting(target.path);
    if (!file) return WriteOutcome::CannotCreate;
    return WriteInPlace(file.get(), target.path.empty() ? path : target.path, target.allocated, bytes);
}

}  // namespace quorvel
