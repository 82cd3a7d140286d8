#pragma once
// The content a file had, kept in a new file beside it while the file is written over in
// place: a save killed meanwhile leaves the old content there, under a name of its own.

#include <string>

#include "platform/pending_file.h"

namespace quorvel {

class KeptCopy {
public:
    KeptCopy() = default;
    // Copies the content of the file at path into a new file beside it, only the user's to
    // read, and flushes it to disk. The copy is never hidden, whatever the file is: a person
    // must find it to rename it back. Empty when no such copy can be made: no new file can
    // be made there, no room, the file cannot be read.
    explicit KeptCopy(const std::wstring& path);

    explicit operator bool() const { return static_cast<bool>(copy_); }

    // Removes the copy, once the file's new content is complete and on the disk. A copy
    // not discarded stays.
    void Discard() { copy_.Delete(); }

private:
    PendingFile copy_;
};

}  // namespace quorvel
