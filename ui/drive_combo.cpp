#include "ui/drive_combo.h"

#include <algorithm>

#include "ui/gdi.h"

namespace quorvel {
namespace {
constexpr int kDroppedHeight = 200;  // room for the opened list
}

void DriveCombo::Create(HWND parent, int id, Bounds bounds, HFONT font, const Layout& layout, const Pictures& pictures) {
    pictures_ = &pictures;
    glyphIndent_ = layout(2);
    textIndent_ = glyphIndent_ + PictureSize(pictures.Drive(DriveGlyph::Fixed)).cx + layout(4);
    const int closedHeight = bounds.height;
    bounds.height += layout(kDroppedHeight);
    CreateHandle(L"COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                 0, L"", parent, bounds, id);
    SetFont(font);  // first: a new font sizes the field anew
    // The closed box takes the laid-out height: its field is that less the box's own edges,
    // whose size depends on the system's look, so it is measured.
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), closedHeight - 6);
    RECT box;
    GetWindowRect(Handle(), &box);
    if (const int excess = (box.bottom - box.top) - closedHeight)
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), closedHeight - 6 - excess);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0,
                 std::max<LONG>(layout(16), PictureSize(pictures.Drive(DriveGlyph::Fixed)).cy));
}

void DriveCombo::Show(DriveList& drives) {
    drives_ = &drives;
    drives.Build();
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const DriveEntry& entry : drives.Entries())
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text.c_str()));
    drives.OnSelectionChanged = [this] { ShowSelection(); };
    ShowSelection();
}

void DriveCombo::ShowSelection() {
    const std::optional<std::size_t> index = drives_->SelectedIndex();
    SendMessageW(Handle(), CB_SETCURSEL, index ? static_cast<WPARAM>(*index) : static_cast<WPARAM>(-1), 0);
}

bool DriveCombo::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) != CBN_SELCHANGE || !drives_) return false;
            {
                const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
                if (index >= 0 && OnChoose) OnChoose(drives_->Entries()[index].text[0]);
            }
            result = 0;
            return true;
        case WM_DRAWITEM:
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        default: return false;
    }
}

void DriveCombo::DrawItem(const DRAWITEMSTRUCT& item) {
    const bool selected = item.itemState & ODS_SELECTED;
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    if (item.itemID == static_cast<UINT>(-1) || !drives_ || item.itemID >= drives_->Entries().size()) return;
    const DriveEntry& entry = drives_->Entries()[item.itemID];
    const HBITMAP glyph = pictures_->Drive(entry.glyph);
    const int height = item.rcItem.bottom - item.rcItem.top;
    DrawPicture(dc, glyph, item.rcItem.left + glyphIndent_,
                item.rcItem.top + (height - PictureSize(glyph).cy) / 2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left += textIndent_;
    DrawTextW(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &item.rcItem);
}

}  // namespace quorvel
