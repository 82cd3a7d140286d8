/*
 * Sorts a queued message into keys and clicks, then tells whether it is aimed at one of the given
 * controls or at a window inside one.
 */
#include "ui/held_input.h"

namespace quorvel {

bool IsInputFor(const MSG& message, const std::vector<HWND>& controls) {
    const UINT m = message.message;
    const bool systemKey = m == WM_SYSKEYDOWN || m == WM_SYSKEYUP || m == WM_SYSCHAR || m == WM_SYSDEADCHAR;
    // A negative key state means Shift is held down.
    const bool menuKey = m == WM_SYSKEYDOWN && message.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
    const bool tab = (m == WM_KEYDOWN || m == WM_KEYUP) ? message.wParam == VK_TAB : m == WM_CHAR && message.wParam == L'\t';
    const bool keys = (m >= WM_KEYFIRST && m <= WM_KEYLAST && !systemKey && !tab) || menuKey;
    // Non-client clicks count too, such as one on a list's scroll bar.
    const bool clicks = (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCXBUTTONDBLCLK);
    if (!keys && !clicks) return false;
    for (const HWND control : controls)
        if (message.hwnd == control || IsChild(control, message.hwnd)) return true;
    return false;
}

}  // namespace quorvel
