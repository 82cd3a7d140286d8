/*
 * Draws each entry of an owner-drawn combo or list box from what the subclass's ItemAt returns,
 * and fills the list through the message codes given at construction, so one class drives both
 * kinds of control. Notifications come in through Reflect: drawing requests are answered here, and
 * commands go to the subclass's Notified.
 */
#include "ui/controls/glyph_list.h"

#include "ui/controls/gdi.h"

namespace quorvel {

bool GlyphList::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (!Notified(HIWORD(wParam))) return false;
            result = 0;
            return true;
        case WM_DRAWITEM:
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        default: return false;
    }
}

void GlyphList::Fill(std::size_t count, const std::function<const std::wstring&(std::size_t)>& textOf,
                     std::optional<std::size_t> selected) {
    const HWND list = Handle();
    // Redraw is off while the entries go in, so the list repaints once, after the selection is
    // set, instead of at each addition.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, messages_.reset, 0, 0);
    for (std::size_t i = 0; i < count; ++i)
        SendMessageW(list, messages_.add, 0, reinterpret_cast<LPARAM>(textOf(i).c_str()));
    Select(selected);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void GlyphList::Select(std::optional<std::size_t> index) {
    // An empty index sends -1, which the combo and list box selection messages take as no
    // selection.
    SendMessageW(Handle(), messages_.select, index ? static_cast<WPARAM>(*index) : static_cast<WPARAM>(-1), 0);
}

void GlyphList::DrawItem(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    const RECT& row = item.rcItem;
    const bool selected = item.itemState & ODS_SELECTED;
    const bool focused = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    // The row is cleared first in either mark; with Mark::Text a selected row keeps the button
    // face and only the box around its text is highlighted.
    FillRect(dc, &row, GetSysColorBrush(selected && mark_ == Mark::Row ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    // An item id of -1 comes for an empty list that still draws its focus, so only the background
    // is painted then.
    const std::optional<Item> entry = item.itemID == static_cast<UINT>(-1) ? std::nullopt : ItemAt(item.itemID);
    if (!entry) return;
    const SIZE glyph = PictureSize(entry->glyph);
    const int glyphLeft = row.left + entry->left;
    // The glyph is centred on the row: a 16-pixel glyph in an 18-pixel row starts one pixel below
    // the row's top.
    DrawPicture(dc, entry->glyph, glyphLeft, row.top + (row.bottom - row.top - glyph.cy) / 2);

    RECT text = row;
    text.left = glyphLeft + glyph.cx + gap_;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const int length = static_cast<int>(entry->text.size());
    if (mark_ == Mark::Row) {
        DrawTextW(dc, entry->text.c_str(), length, &text, kLine);
        if (focused) DrawFocusRect(dc, &row);
        return;
    }
    // The mark is a box around the text with a pixel of room on each side: lines of one
    // pixel at any scale, as the focus frame drawn on it is.
    DrawTextW(dc, entry->text.c_str(), length, &text, kLine | DT_CALCRECT);
    RECT box{text.left - 1, row.top, text.right + 1, row.bottom};
    FillRect(dc, &box, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    RECT inside = box;
    inside.left += 1;
    DrawTextW(dc, entry->text.c_str(), length, &inside, kLine);
    if (focused) DrawFocusRect(dc, &box);
}

}  // namespace quorvel
