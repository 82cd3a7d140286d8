/*
 * Places a new window's outer rectangle in the middle of the virtual screen.
 */
#include "ui/controls/layout.h"

#include <algorithm>

namespace quorvel {

RECT DesktopCentred(SIZE client, DWORD style, DWORD exStyle) {
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // With the virtual screen at 0 and 1920 wide, a 500-pixel window gets x = 710; a window wider
    // than the screen stays at its left edge.
    const int x = std::max(left, left + (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2);
    const int y = std::max(top, top + (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2);
    return {x, y, x + width, y + height};
}

}  // namespace quorvel
