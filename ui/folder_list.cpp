#include "ui/folder_list.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/gdi.h"

namespace quorvel {

void FolderList::Create(HWND parent, int id, Bounds bounds, const Layout& layout, const Pictures& pictures) {
    pictures_ = &pictures;
    indentStep_ = layout(4);
    CreateHandle(L"LISTBOX",
                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                     LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, L"", parent, bounds, id);
    // Each row holds a glyph whole, should the glyph's size step past the laid-out row.
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0,
                 std::max<LONG>(layout(16), PictureSize(pictures.Folder(FolderGlyph::Closed)).cy));
    SetWindowSubclass(Handle(), OpenOnEnter, 0, 0);
}

void FolderList::Show(FolderView& folders) {
    folders_ = &folders;
    folders.KeepEntries();
    folders.OnEntriesChanged = [this] { ShowEntries(); };
    ShowEntries();
}

void FolderList::ShowEntries() {
    const std::vector<FolderEntry>& entries = folders_->Entries();
    const HWND list = Handle();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const FolderEntry& entry : entries)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text.c_str()));
    SendMessageW(list, LB_SETCURSEL, folders_->SelectedIndex(), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

bool FolderList::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (!folders_) return false;
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                const LRESULT index = SendMessageW(Handle(), LB_GETCURSEL, 0, 0);
                if (index >= 0) folders_->Select(static_cast<std::size_t>(index));
            } else if (HIWORD(wParam) == LBN_DBLCLK) {
                if (OnOpen) OnOpen();
            } else {
                return false;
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

LRESULT CALLBACK FolderList::OpenOnEnter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        return key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN ? code | DLGC_WANTMESSAGE : code;
    }
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        // Enter opens the entry as a double click does, through the parent like every notification.
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(window));
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void FolderList::DrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (item.itemID == static_cast<UINT>(-1) || !folders_ || item.itemID >= folders_->Entries().size()) return;
    const FolderEntry& entry = folders_->Entries()[item.itemID];
    const HBITMAP glyph = pictures_->Folder(entry.glyph);
    const SIZE glyphSize = PictureSize(glyph);
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int left = item.rcItem.left + entry.indent * indentStep_;
    DrawPicture(dc, glyph, left, item.rcItem.top + (height - glyphSize.cy) / 2);

    RECT text = item.rcItem;
    text.left = left + glyphSize.cx + indentStep_;
    DrawTextW(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CALCRECT);
    text.left -= 1;
    text.right += 1;
    text.top = item.rcItem.top;
    text.bottom = item.rcItem.bottom;
    FillRect(dc, &text, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT inner = text;
    inner.left += 1;
    DrawTextW(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &text);
}

}  // namespace quorvel
