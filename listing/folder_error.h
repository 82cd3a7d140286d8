#pragma once
// The error raised when a folder cannot be entered, its text chosen by the system's code.

#include <cstdint>
#include <string>

#include "platform/error.h"

namespace quorvel {

std::wstring FolderErrorText(std::uint32_t code);

inline Error FolderError(std::uint32_t code) { return Error(FolderErrorText(code)); }

}  // namespace quorvel
