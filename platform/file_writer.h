#pragma once
// Putting bytes into a file so that a failure loses nothing: the new content is written
// beside the file and takes its place only once it is complete.

#include <string>
#include <string_view>

namespace quorvel {

enum class WriteOutcome {
    Written,
    CannotCreate,  // the file cannot be made or opened for writing; nothing changed
    CannotWrite,   // the content could not be written in full; nothing changed
};

WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes);

}  // namespace quorvel
