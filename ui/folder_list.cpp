/*
 * Joins a FolderView to an owner-drawn list box. Show hooks the view's change callback so that
 * each change refills the box, and ItemAt gives the base class the glyph, indent and text of each
 * row. Notified turns a selection change into a selection in the view and a double click into
 * OnOpen. A subclass procedure makes Enter act as a double click. Create must come before Show,
 * since Show fills the window.
 */
#include "ui/folder_list.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/controls/gdi.h"

namespace quorvel {

void FolderList::Create(HWND parent, int id, Bounds bounds, const Layout& layout, const Pictures& pictures) {
    pictures_ = &pictures;
    indentStep_ = layout(4);
    SetGap(indentStep_);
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
    // Each change of the view's entries refills the box through this list.
    folders.OnEntriesChanged = [this] { ShowEntries(); };
    ShowEntries();
}

void FolderList::ShowEntries() {
    const std::vector<FolderEntry>& entries = folders_->Entries();
    Fill(entries.size(), [&](std::size_t i) -> const std::wstring& { return entries[i].text; },
         folders_->SelectedIndex());
}

std::optional<GlyphList::Item> FolderList::ItemAt(std::size_t index) const {
    if (!folders_ || index >= folders_->Entries().size()) return std::nullopt;
    const FolderEntry& entry = folders_->Entries()[index];
    // The indent grows one step per level: at level 2, with a step of 6 pixels, the glyph starts
    // 12 pixels in.
    return Item{pictures_->Folder(entry.glyph), entry.indent * indentStep_, entry.text};
}

bool FolderList::Notified(WORD code) {
    if (!folders_) return false;
    if (code == LBN_SELCHANGE) {
        const LRESULT index = SendMessageW(Handle(), LB_GETCURSEL, 0, 0);
        // A negative result means no row is selected, so the view keeps its selection.
        if (index >= 0) folders_->Select(static_cast<std::size_t>(index));
        return true;
    }
    if (code == LBN_DBLCLK) {
        if (OnOpen) OnOpen();
        return true;
    }
    return false;
}

LRESULT CALLBACK FolderList::OpenOnEnter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        // Claiming Enter keeps the dialog manager from using it for a default button, so the key
        // reaches the list.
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

}  // namespace quorvel
