/*
 * Creates the help window's kinds of control. Memo wraps a read-only multiline edit. Panel uses
 * its own class and paints its background with a brush it keeps. Hints makes one tooltip window
 * and adds each link to it as a tool. Panel also shows the hand pointer over labels that have a
 * click handler.
 */
#include "ui/help_controls.h"

#include <commctrl.h>

namespace quorvel {

void Memo::Create(HWND parent, int id, Bounds bounds, const std::wstring& text) {
    CreateHandle(L"EDIT", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                 WS_EX_CLIENTEDGE, text, parent, bounds, id);
}

void Panel::Create(HWND parent, int id, Bounds bounds, COLORREF colour) {
    // The brush is made before the window, so the first WM_ERASEBKGND finds it.
    brush_ = Brush(CreateSolidBrush(colour));
    CreateHandle(L"TPanel", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, 0, L"", parent, bounds, 0, id);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(Handle(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush_.get());
            // A nonzero result tells the system that the background is erased.
            return 1;
        }
        case WM_SETCURSOR: {
            // Links show the pointing hand.
            const auto* label = dynamic_cast<Label*>(Control::FromHandle(reinterpret_cast<HWND>(wParam)));
            if (label && label->OnClick) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        }
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void Hints::Create(HWND owner, int maxWidth) {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) ThrowCannotCreateWindow(TOOLTIPS_CLASSW);
    // Line breaks show only in a tooltip that has a maximum width.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
}

void Hints::Add(HWND control, const std::wstring& text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself; with TTF_IDISHWND,
    // uId is the control's handle.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace quorvel
