#pragma once
// A flat button with a picture and a caption: no frame at rest, a thin raised edge under
// the pointer, a thin sunken edge while pressed; the click comes on release inside. It
// never takes the keyboard focus. Its caption is its window text, for tests and screen
// readers.

#include <functional>
#include <string>

#include "ui/controls/window.h"

namespace quorvel {

// The window under transparent children paints what lies beneath them.
class BackgroundPainter {
public:
    virtual void PaintBackground(HDC dc, HWND child) = 0;

protected:
    ~BackgroundPainter() = default;
};

class SpeedButton : public Window {
public:
    void Create(HWND parent, int id, Bounds bounds, const std::wstring& caption, HBITMAP picture, HFONT font,
                int spacing, BackgroundPainter& background);

    std::function<void()> OnClick;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, RECT client);
    void SetState(bool hot, bool pressed);
    bool Contains(LPARAM point) const;

    std::wstring caption_;
    HBITMAP picture_ = nullptr;
    HFONT font_ = nullptr;
    int spacing_ = 0;
    BackgroundPainter* background_ = nullptr;
    bool hot_ = false;
    bool pressed_ = false;
};

}  // namespace quorvel
