#pragma once
// Putting new content into a file so that the file stays the one the user has: its
// attributes, owner, rights and links are those it had, and where the system lets a
// complete replacement take its place, a failure loses nothing.

#include <string>
#include <string_view>

namespace quorvel {

enum class WriteOutcome {
    Written,
    CannotCreate,  // the file cannot be made or opened for writing; nothing changed
    CannotWrite,   // the content could not be written in full
};

// Writes bytes as the whole content of the file at path (made when missing). An existing
// file gets a replacement written beside it that takes its place once complete; where no
// such replacement can be what the file is (a hard-linked file, a file of another owner
// or with rights of its own, a folder that takes no new file), the file is written over
// in place, and only then may a failed write leave it damaged. A write over it that the
// free space is known not to cover is refused before anything changes.
WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes);

}  // namespace quorvel
