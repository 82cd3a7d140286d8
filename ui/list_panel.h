#pragma once
// The read-only panel that shows the list: a rich edit control in plain-text mode, in the
// window's colour, that never wraps lines and shows scroll bars only when needed.

#include <string>

#include "ui/control.h"

namespace quorvel {

class ListPanel : public Control {
public:
    void Create(HWND parent, int id, Bounds bounds, HFONT font);
    // The whole text, with redrawing suspended until it is all in.
    void SetListText(const std::string& ansiText);
};

}  // namespace quorvel
