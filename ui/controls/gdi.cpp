/*
 * Measures fonts and text on a screen device context borrowed for each call, loads and draws the
 * program's bitmaps with a transparent key colour, and builds the off-screen canvas that windows
 * paint on without flicker.
 */
#include "ui/controls/gdi.h"

#include <string>

namespace quorvel {
namespace {

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

}  // namespace

// Members are built in declaration order, so the bitmap is selected only once the DC and bitmap
// exist; destruction, in reverse, deselects it before either is deleted.
OffscreenCanvas::OffscreenCanvas(HDC screen, SIZE size)
    : size_(size),
      memory_(CreateCompatibleDC(screen)),
      bitmap_(CreateCompatibleBitmap(screen, size.cx, size.cy)),
      selected_(memory_.get(), bitmap_.get()) {}

void OffscreenCanvas::CopyTo(HDC screen) const { BitBlt(screen, 0, 0, size_.cx, size_.cy, memory_.get(), 0, 0, SRCCOPY); }

Font PointFont(const wchar_t* face, int points, BYTE charset, int weight, bool underline) {
    const ScreenDc screen;
    // A negative height asks for the character height in pixels: 8 points at 96 pixels per inch
    // give MulDiv(8, 96, 72) = 11, so -11.
    const int height = -MulDiv(points, GetDeviceCaps(screen.dc, LOGPIXELSY), 72);
    return Font(CreateFontW(height, 0, 0, 0, weight, FALSE, underline, FALSE, charset, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

int TextHeight(HFONT font) {
    const ScreenDc screen;
    const Selected selected(screen.dc, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(screen.dc, &metrics);
    return metrics.tmHeight;
}

SIZE TextExtent(HFONT font, const std::wstring& text) {
    const ScreenDc screen;
    const Selected selected(screen.dc, font);
    SIZE size{};
    GetTextExtentPoint32W(screen.dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

Bitmap LoadPicture(int id) {
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

SIZE PictureSize(HBITMAP picture) {
    BITMAP info{};
    GetObjectW(picture, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void DrawPicture(HDC dc, HBITMAP picture, int left, int top) {
    const SIZE size = PictureSize(picture);
    const MemoryDc memory(CreateCompatibleDC(nullptr));
    const Selected selected(memory.get(), picture);
    // The key colour is read from the picture's bottom-left pixel once it is selected into a
    // memory DC; TransparentBlt then leaves every pixel of that colour undrawn.
    const COLORREF transparent = GetPixel(memory.get(), 0, size.cy - 1);
    TransparentBlt(dc, left, top, size.cx, size.cy, memory.get(), 0, 0, size.cx, size.cy, transparent);
}

}  // namespace quorvel
