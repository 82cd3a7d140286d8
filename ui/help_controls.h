#pragma once
// The kinds of control only the help window uses: the read-only text, the panel that
// lies over it, and the hints of the links.

#include <string>

#include "ui/controls/control.h"
#include "ui/controls/gdi.h"
#include "ui/controls/window.h"

namespace quorvel {

// Read-only text with a vertical scroll bar that wraps long lines at word boundaries.
class Memo : public Control {
public:
    void Create(HWND parent, int id, Bounds bounds, const std::wstring& text);
};

// A plain area of one colour with a flat one-pixel border, holding labels.
class Panel : public Window {
public:
    void Create(HWND parent, int id, Bounds bounds, COLORREF colour);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    Brush brush_;
};

// Tooltips that show a control's hint, line breaks included, while the pointer rests on it.
class Hints {
public:
    void Create(HWND owner, int maxWidth);
    void Add(HWND control, const std::wstring& text);

private:
    HWND tooltip_ = nullptr;
};

}  // namespace quorvel
