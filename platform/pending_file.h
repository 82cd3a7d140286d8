#pragma once
// A file made for new content that the system deletes when its handle closes, even when
// the process is killed, until it is kept: a save that does not finish leaves nothing.

#include <windows.h>

#include <string>

#include "platform/handles.h"

namespace quorvel {

class PendingFile {
public:
    PendingFile() = default;
    // Creates the file, which must not exist yet, open for writing, with the rights the
    // security attributes give (none: those the folder gives a new file). On failure the
    // object is empty and GetLastError tells why.
    PendingFile(std::wstring path, DWORD attributes, SECURITY_ATTRIBUTES* security = nullptr);

    explicit operator bool() const { return static_cast<bool>(file_); }
    HANDLE Handle() const { return file_.get(); }
    const std::wstring& Path() const { return path_; }

    // Lets the file stay once its handle closes. False, and the file gone once closed,
    // when the system would not take the deletion back.
    bool Keep();
    // Closes the file, which stays only if it was kept.
    void Close() { file_.reset(); }
    // Deletes the file through its own handle: never another file that took its name.
    void Delete();

private:
    std::wstring path_;
    FileHandle file_;
};

// A pending file new in the folder of the file at path, under a name that tells whose it is
// (PendingPathBeside).
PendingFile PendingFileBeside(const std::wstring& path, DWORD attributes, SECURITY_ATTRIBUTES* security = nullptr);

}  // namespace quorvel
