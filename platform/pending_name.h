#pragma once
// The name of a file that a save makes beside the file it writes: its kept copy of the old
// content, or the replacement that is to take the file's place.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// "~qv-NAME-XXXXXXXX.tmp" in the folder of the file at path, NAME being that file's name
// and XXXXXXXX the number in hexadecimal, so that a person who finds a copy left behind
// sees whose old content it holds. The name is cut short where the whole would pass what
// a FAT volume takes in one name (255 characters) or the classic length of a path
// (MAX_PATH), which most programs cannot go beyond.
std::wstring PendingPathBeside(std::wstring_view path, std::uint32_t number);

}  // namespace quorvel
