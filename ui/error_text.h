#pragma once
// The text the error display shows for an error.

#include <exception>
#include <string>
#include <string_view>

namespace quorvel {

// The error's message: the program's own, "Out of memory" for memory that ran out.
std::wstring MessageOf(const std::exception& error);

// The message, with a full stop added when it is not empty and its last character sorts
// after "." (so none after a blank or a full stop).
std::wstring ErrorBoxText(std::wstring_view message);

}  // namespace quorvel
