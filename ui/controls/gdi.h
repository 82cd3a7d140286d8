#pragma once
// Owners of GDI objects and the few drawing helpers both windows use.

#include <windows.h>

#include <string>

#include "platform/handles.h"

namespace quorvel {

template <typename Object>
struct GdiTraits {
    static Object Invalid() { return nullptr; }
    static void Close(Object object) { DeleteObject(object); }
};
using Font = UniqueHandle<GdiTraits<HFONT>>;
using Brush = UniqueHandle<GdiTraits<HBRUSH>>;
using Bitmap = UniqueHandle<GdiTraits<HBITMAP>>;
using Pen = UniqueHandle<GdiTraits<HPEN>>;

struct MemoryDcTraits {
    static HDC Invalid() { return nullptr; }
    static void Close(HDC dc) { DeleteDC(dc); }
};
using MemoryDc = UniqueHandle<MemoryDcTraits>;

// A font of the given point size at the screen's real pixel density.
Font PointFont(const wchar_t* face, int points, BYTE charset, int weight = FW_NORMAL, bool underline = false);

// The height of the font's text in pixels, as a layout measures it.
int TextHeight(HFONT font);
SIZE TextExtent(HFONT font, const std::wstring& text);

// One of the program's pictures; the colour of its bottom-left pixel stays transparent.
Bitmap LoadPicture(int id);
SIZE PictureSize(HBITMAP picture);
void DrawPicture(HDC dc, HBITMAP picture, int left, int top);

// Selects an object into a device context for a scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A picture of a window's client area drawn off screen and put on the screen in one
// piece, so that the window never flickers while it is drawn.
class OffscreenCanvas {
public:
    OffscreenCanvas(HDC screen, SIZE size);
    HDC Dc() const { return memory_.get(); }
    void CopyTo(HDC screen) const;

private:
    SIZE size_;
    MemoryDc memory_;
    Bitmap bitmap_;
    Selected selected_;
};

}  // namespace quorvel
