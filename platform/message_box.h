#pragma once
// The system's message box.

#include <windows.h>

#include <string>

namespace quorvel {

// Waits until the box is closed.
inline void ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
    MessageBoxW(owner, text.c_str(), caption.c_str(), style);
}

}  // namespace quorvel
