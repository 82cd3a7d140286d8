#pragma once
// A box frame that its window draws under everything else: one line of shadow and one of
// highlight, lowered or raised.

#include <windows.h>

#include "ui/controls/window.h"

namespace quorvel {

struct Bevel {
    Bounds bounds;  // in the window's layout units
    bool raised;
};

void DrawBevel(HDC dc, RECT frame, bool raised);

}  // namespace quorvel
