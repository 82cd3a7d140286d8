/*
 * Draws a one-pixel bevel frame, each side a line with a pen of its own.
 */
#include "ui/controls/bevel.h"

#include "ui/controls/gdi.h"

namespace quorvel {
namespace {

void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    const Pen pen(CreatePen(PS_SOLID, 1, colour));
    const Selected selected(dc, pen.get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

}  // namespace

void DrawBevel(HDC dc, RECT r, bool raised) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF topLeft = raised ? light : shadow, bottomRight = raised ? shadow : light;
    // Right and bottom lie outside a RECT, hence the -1; LineTo skips its end point, so for r
    // {0,0,10,5} corner (0,4) gets the top-left colour and (9,0) the other.
    Line(dc, topLeft, r.left, r.bottom - 1, r.left, r.top);
    Line(dc, topLeft, r.left, r.top, r.right - 1, r.top);
    Line(dc, bottomRight, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    Line(dc, bottomRight, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
}

}  // namespace quorvel
