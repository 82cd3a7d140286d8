#include "ui/list_panel.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>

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
    SendMessageW(edit, EM_SETUNDOLIMIT, 0, 0);           // read-only: nothing to undo
    SendMessageW(edit, EM_SETTARGETDEVICE, 0, 1);        // no word wrap
    SendMessageW(edit, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
    SetFont(font);
    SetWindowSubclass(edit, PassTab, 0, 0);
}

void ListPanel::SetListText(const std::string& ansiText) {
    // In pieces that end at line ends: the time a rich edit takes for one insertion grows
    // with the square of its size, and a list of 100,000 files would take a minute.
    constexpr std::size_t kPiece = 16 * 1024;
    const HWND edit = Handle();
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    SETTEXTEX replaceAll{ST_DEFAULT, CP_ACP}, append{ST_SELECTION, CP_ACP};
    SendMessageW(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&replaceAll), reinterpret_cast<LPARAM>(""));
    for (std::size_t at = 0; at < ansiText.size();) {
        std::size_t end = ansiText.find('\n', std::min(at + kPiece, ansiText.size()) - 1);
        end = end == std::string::npos ? ansiText.size() : end + 1;
        const std::string piece = ansiText.substr(at, end - at);
        SendMessageW(edit, EM_SETSEL, -1, -1);
        SendMessageW(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&append), reinterpret_cast<LPARAM>(piece.c_str()));
        at = end;
    }
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(edit, WM_HSCROLL, SB_LEFT, 0);
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace quorvel
