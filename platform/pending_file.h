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
    // Creates the file, which must not exist yet, open for writing. On failure the object
    // is empty and GetLastError tells why.
    PendingFile(std::wstring path, DWORD attributes);

    explicit operator bool() const { return static_cast<bool>(file_); }
    HANDLE Handle() const { return file_.get(); }
    const std::wstring& Path() const { return path_; }

    // Closes the file and lets it stay. False, and the file gone, when the system would
    // not take the deletion back.
    bool Keep();

private:
    std::wstring path_;
    FileHandle file_;
};

}  // namespace quorvel
