#pragma once
// While the list is being made or written, some controls take no input: this tells which
// messages are keys or clicks aimed at them. Tab and the system's keys (moving, minimising,
// closing the window) always pass; Shift+F10, which opens a control's menu, does not.

#include <windows.h>

#include <vector>

namespace quorvel {

bool IsInputFor(const MSG& message, const std::vector<HWND>& controls);

}  // namespace quorvel
