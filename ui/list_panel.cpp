#include "ui/list_panel.h"

#include <commctrl.h>
#include <richedit.h>

namespace quorvel {
namespace {

// Tab leaves the panel for the next control, as in every other field of the window.
LRESULT CALLBACK PassTab(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        return code & ~DLGC_WANTTAB;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void ListPanel::Create(HWND parent, int id, Bounds bounds, HFONT font) {
    static const HMODULE richEdit = LoadLibraryW(L"riched20.dll");
    (void)richEdit;
    CreateHandle(RICHEDIT_CLASSW,
                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                     ES_AUTOHSCROLL,
                 WS_EX_CLIENTEDGE, L"", parent, bounds, id);
    const HWND edit = Handle();
    SendMessageW(edit, EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    SendMessageW(edit, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);  // a list of a million files and more
    SendMessageW(edit, EM_SETTARGETDEVICE, 0, 1);        // no word wrap
    SendMessageW(edit, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
    SetFont(font);
    SetWindowSubclass(edit, PassTab, 0, 0);
}

void ListPanel::SetListText(const std::string& ansiText) {
    const HWND edit = Handle();
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    SETTEXTEX how{ST_DEFAULT, CP_ACP};
    SendMessageW(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(ansiText.c_str()));
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace quorvel
