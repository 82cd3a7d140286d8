/*
 * The flat button is a window of its own class: mouse messages set its hot and pressed flags, any
 * change of them repaints it, and painting composes the parent's background, the edge, the picture
 * and the caption off screen. Capture from press to release makes the click depend only on where
 * the button is released.
 */
#include "ui/controls/speed_button.h"

#include <windowsx.h>

#include "ui/controls/gdi.h"

namespace quorvel {

void SpeedButton::Create(HWND parent, int id, Bounds bounds, const std::wstring& caption, HBITMAP picture,
                         HFONT font, int spacing, BackgroundPainter& background) {
    caption_ = caption;
    picture_ = picture;
    font_ = font;
    spacing_ = spacing;
    background_ = &background;
    CreateHandle(L"TSpeedButton", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, caption, parent, bounds, 0, id);
}

void SpeedButton::SetState(bool hot, bool pressed) {
    // Only a real change repaints, so moves within the button cost nothing.
    if (hot == hot_ && pressed == pressed_) return;
    hot_ = hot;
    pressed_ = pressed;
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool SpeedButton::Contains(LPARAM point) const {
    RECT client;
    GetClientRect(Handle(), &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)});
}

LRESULT SpeedButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // painted whole, with what lies beneath, in WM_PAINT
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Handle(), &paint);
            RECT client;
            GetClientRect(Handle(), &client);
            // Drawn off screen first, so that the button never flickers.
            const OffscreenCanvas canvas(dc, {client.right, client.bottom});
            Paint(canvas.Dc(), client);
            canvas.CopyTo(dc);
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_SETCURSOR:
            // The parent gets the first say on the pointer; TRUE keeps the default from setting
            // the arrow afterwards.
            if (!ParentSetsPointer(wParam, lParam)) SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_MOUSEMOVE: {
            // The leave request is renewed on each move, as TrackMouseEvent sends one
            // WM_MOUSELEAVE and then stops tracking.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
            TrackMouseEvent(&track);
            // While the button holds the capture, moves outside it arrive here too, so hot clears
            // and the sunken edge goes while the pointer is off the button.
            SetState(Contains(lParam), pressed_);
            return 0;
        }
        case WM_MOUSELEAVE:
            SetState(false, pressed_);
            return 0;
        case WM_LBUTTONDOWN:
            // The capture lets the release reach the button wherever it happens.
            SetCapture(Handle());
            SetState(true, true);
            return 0;
        case WM_LBUTTONUP: {
            // A release after the press was lost to a capture change is not a click.
            if (!pressed_) return 0;
            // Where the button is released decides, whatever moves were seen before.
            const bool click = Contains(lParam);
            // ReleaseCapture sends WM_CAPTURECHANGED, which clears pressed before the handler
            // runs.
            ReleaseCapture();
            // Last: the click may close the window that holds the button.
            if (click && OnClick) OnClick();
            return 0;
        }
        case WM_CAPTURECHANGED:
            SetState(hot_, false);
            return 0;
        default: return Window::HandleMessage(message, wParam, lParam);
    }
}

void SpeedButton::Paint(HDC dc, RECT client) {
    background_->PaintBackground(dc, Handle());
    if (pressed_ && hot_)
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    else if (hot_)
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);

    // The picture left of the caption, the pair centred; pressed, both move by a pixel.
    const SIZE picture = PictureSize(picture_);
    const SIZE text = TextExtent(font_, caption_);
    const int shift = pressed_ && hot_ ? 1 : 0;
    // For a 100-pixel client, a 16-pixel picture, spacing 4 and a 40-pixel caption, the pair is 60
    // wide and starts at 20, and the caption at 40.
    const int left = (client.right - (picture.cx + spacing_ + text.cx)) / 2 + shift;
    DrawPicture(dc, picture_, left, (client.bottom - picture.cy) / 2 + shift);
    const Selected font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TextOutW(dc, left + picture.cx + spacing_, (client.bottom - text.cy) / 2 + shift, caption_.c_str(),
             static_cast<int>(caption_.size()));
}

}  // namespace quorvel
