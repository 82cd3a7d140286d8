#pragma once
// Writing bytes into an open file in full, as every way of saving a list does.

#include <windows.h>

#include <string_view>

namespace quorvel {

// Writes all the bytes at the file's position: 0, or the error that stopped the writing.
DWORD WriteAll(HANDLE file, std::string_view bytes);

}  // namespace quorvel
