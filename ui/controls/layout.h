#pragma once
// Layouts are written in pixels for 96 pixels per inch and a window font 13 pixels high;
// everything scales with the font's real text height.

#include <windows.h>

#include "ui/controls/window.h"

namespace quorvel {

class Layout {
public:
    explicit Layout(int textHeight) : textHeight_(textHeight) {}
    int operator()(int designed) const { return MulDiv(designed, textHeight_, kDesignedTextHeight); }
    Bounds operator()(Bounds b) const { return {(*this)(b.left), (*this)(b.top), (*this)(b.width), (*this)(b.height)}; }

private:
    static constexpr int kDesignedTextHeight = 13;
    int textHeight_;
};

// Where a window of this client size first shows: the middle of the desktop, the
// rectangle across all monitors, by its outer size, never above or left of its origin.
RECT DesktopCentred(SIZE client, DWORD style, DWORD exStyle);

}  // namespace quorvel
