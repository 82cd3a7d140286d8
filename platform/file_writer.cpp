#include "platform/file_writer.h"

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/file_security.h"
#include "platform/handles.h"
#include "platform/kept_copy.h"
#include "platform/pending_file.h"
#include "platform/sibling_path.h"
#include "platform/write_all.h"

namespace quorvel {
namespace {

// What a user sees of a file besides its content and rights. The system keeps the other
// attributes in a replacement itself, or sets them anew on any write (archive).
constexpr DWORD kShownAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

bool LacksRoom(DWORD error) {
    constexpr DWORD kDiskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == kDiskQuotaExceeded;
}

// Open for writing, as writing in place would need. Readers that let others write do not
// stand in its way; while it is held, no other program writes, renames or deletes the
// file: a second save meanwhile is refused rather than made to wait, and no two saves
// mix their contents.
FileHandle OpenForWriting(const std::wstring& path) {
    return FileHandle(CreateFileW(path.c_str(), GENERIC_WRITE | READ_CONTROL | FILE_READ_ATTRIBUTES, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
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

// Whether no reader stands in the way of the file's deletion, as a replacement's taking its
// place needs. Asked before ReplaceFileW: Wine's would move the file aside all the same and
// leave it there, under a name of its own, while such a reader holds it.
bool MayBeDeleted(const std::wstring& path) {
    return static_cast<bool>(FileHandle(CreateFileW(path.c_str(), DELETE,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                    OPEN_EXISTING, 0, nullptr)));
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

// Whether a new file is what the target is to a user: the same owner and rights and the
// same shown attributes. Windows would carry the rights over on replacing; asking the new
// file beforehand does not depend on it.
bool Alike(HANDLE target, DWORD targetAttributes, HANDLE made) {
    FILE_BASIC_INFO basic;
    return GetFileInformationByHandleEx(made, FileBasicInfo, &basic, sizeof basic) &&
           (basic.FileAttributes & kShownAttributes) == (targetAttributes & kShownAttributes) &&
           SameOwnerAndRights(target, made);
}

// Writes the content into a replacement beside the target and lets it take the target's
// place. Nothing when the target is to be written in place instead; the target's handle
// is closed by then if the replacement got as far as trying to take its place.
std::optional<WriteOutcome> WriteReplacement(FileHandle& file, const Target& target, std::string_view bytes,
                                             Replacement way) {
    // Other names of a hard-linked file would keep the old content; a new file cannot be
    // given rights that its descriptor does not hold.
    if (target.path.empty() || target.links != 1) return std::nullopt;
    if (way == Replacement::WhereTheRightsCarryOver && !DescriptorHoldsAllRights()) return std::nullopt;
    PendingFile replacement = PendingFileBeside(target.path, target.attributes & kShownAttributes);
    if (!replacement) return std::nullopt;  // no right to create files beside it, no free entry
    // The target's rights, given before any content is in the new file. Its owner cannot
    // be given without a privilege: a file of another owner is written in place.
    if (!Alike(file.get(), target.attributes, replacement.Handle())) {
        GiveRights(file.get(), replacement.Handle());
        if (!Alike(file.get(), target.attributes, replacement.Handle())) return std::nullopt;
    }
    DWORD error = WriteAll(replacement.Handle(), bytes);
    // On the disk before it takes the target's place, so that a crash cannot leave it empty.
    if (error == 0 && !FlushFileBuffers(replacement.Handle())) error = GetLastError();
    // Without room beside the target there may be room in its place; the replacement goes
    // first, giving back the room it took.
    if (error != 0) return LacksRoom(error) ? std::nullopt : std::optional(WriteOutcome::CannotWrite);
    const std::wstring path = replacement.Path();
    const bool kept = replacement.Keep();
    replacement.Close();
    if (!kept) return std::nullopt;
    file.reset();  // ReplaceFileW opens the target itself
    // Windows carries the target's attributes, rights, streams and creation time over.
    if (MayBeDeleted(target.path) && ReplaceFileW(target.path.c_str(), path.c_str(), nullptr, 0, nullptr, nullptr))
        return WriteOutcome::Written;
    // Without a backup name, a replacement that could not be renamed may leave the target
    // gone: the complete new content then takes its name rather than being lost with it.
    if (GetFileAttributesW(target.path.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND &&
        MoveFileExW(path.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH))
        return WriteOutcome::Written;
    // A reader that does not let others delete the target refuses its replacement.
    DeleteFileW(path.c_str());
    return std::nullopt;
}

// The free space in the folder of the file at path; nothing when the system cannot tell.
std::optional<std::uint64_t> FreeSpaceBeside(const std::wstring& path) {
    ULARGE_INTEGER free;
    if (!GetDiskFreeSpaceExW(SiblingPath(path, L"").c_str(), &free, nullptr, nullptr)) return std::nullopt;
    return free.QuadPart;
}

// Writes the content over the target's old content. Where a copy of the old content fits
// beside the target besides the new content's growth, it is kept there until the new
// content is complete and on the disk; a save killed in between leaves it behind.
WriteOutcome WriteInPlace(HANDLE file, const std::wstring& path, const Target& target, std::string_view bytes) {
    const std::uint64_t growth = bytes.size() > target.allocated ? bytes.size() - target.allocated : 0;
    const std::optional<std::uint64_t> free = FreeSpaceBeside(path);
    // Known not to fit: refused before anything changes.
    if (free && growth > *free) return WriteOutcome::CannotWrite;
    KeptCopy copy;
    if (!free || *free - growth >= target.allocated) copy = KeptCopy(path);
    if (WriteAll(file, bytes) != 0 || !SetEndOfFile(file) || !FlushFileBuffers(file))
        return WriteOutcome::CannotWrite;  // the copy, if any, stays with the old content
    if (copy) copy.Discard();
    return WriteOutcome::Written;
}

// A new file is written under its own name, and gone again should the writing fail.
WriteOutcome WriteNewFile(const std::wstring& path, std::string_view bytes) {
    PendingFile file(path, FILE_ATTRIBUTE_NORMAL);
    if (!file) return WriteOutcome::CannotCreate;
    if (WriteAll(file.Handle(), bytes) != 0) return WriteOutcome::CannotWrite;
    return file.Keep() ? WriteOutcome::Written : WriteOutcome::CannotWrite;
}

}  // namespace

WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes, Replacement way) {
    if (path.empty()) return WriteOutcome::CannotCreate;
    FileHandle file = OpenForWriting(path);
    if (!file) return GetLastError() == ERROR_FILE_NOT_FOUND ? WriteNewFile(path, bytes) : WriteOutcome::CannotCreate;
    // A device (NUL, a pipe, a console) is no file to replace: it takes the bytes directly.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return WriteAll(file.get(), bytes) == 0 ? WriteOutcome::Written : WriteOutcome::CannotWrite;

    const Target target = Inspect(file.get());
    if (std::optional<WriteOutcome> outcome = WriteReplacement(file, target, bytes, way)) return *outcome;
    const std::wstring& place = target.path.empty() ? path : target.path;
    if (!file) file = OpenForWriting(place);
    if (!file) return WriteOutcome::CannotCreate;
    return WriteInPlace(file.get(), place, target, bytes);
}

}  // namespace quorvel
