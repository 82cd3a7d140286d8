#pragma once
// Handing a web or mail address to the user's default program for it.

#include <windows.h>

#include <string>

namespace quorvel {

// The result is not examined: an address no program can open changes nothing.
void OpenAddress(HWND owner, const std::wstring& address);

}  // namespace quorvel
