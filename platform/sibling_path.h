#pragma once
// A path in the same folder as another path, for a file that is to take its place.

#include <string>
#include <string_view>

namespace quorvel {

// The folder part of path (up to its last separator, or "X:" of a drive-relative
// name), followed by name.
std::wstring SiblingPath(std::wstring_view path, std::wstring_view name);

}  // namespace quorvel
