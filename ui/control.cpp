/*
 * Each system control window is tied to its C++ object through a window property, so a
 * notification arriving at the parent can be traced back to the object. CreateHandle makes the
 * window and sets the property. FromNotification finds the sending window inside the message and
 * reads the property from it. Reflect lets a subclass handle that notification; CheckBox's version
 * runs OnClick on a click.
 */
#include "ui/control.h"

namespace quorvel {
namespace {
// The control's object, kept as a property of its window; the user-data slot of the
// system classes stays free.
constexpr wchar_t kObjectProperty[] = L"Quorvel.Control";
}  // namespace

std::wstring Control::Text() const {
    // One extra character for the terminating null; resizing to GetWindowTextW's count drops it,
    // e.g. "abc" gives a buffer of 4 and a result of 3.
    std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
    text.resize(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size())));
    return text;
}

Control* Control::FromNotification(UINT message, WPARAM, LPARAM lParam) {
    HWND from = nullptr;
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            from = reinterpret_cast<HWND>(lParam);
            break;
        case WM_NOTIFY: from = reinterpret_cast<NMHDR*>(lParam)->hwndFrom; break;
        case WM_DRAWITEM: from = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem; break;
        default: return nullptr;
    }
    // A window without the property, such as one not made by CreateHandle, gives null from
    // GetPropW.
    return from ? static_cast<Control*>(GetPropW(from, kObjectProperty)) : nullptr;
}

bool Control::Reflect(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void Control::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text,
                           HWND parent, Bounds bounds) {
    handle_ = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD, bounds.left, bounds.top,
                              bounds.width, bounds.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The property is set only after CreateWindowExW returns, so notifications sent during
    // creation find no object.
    SetPropW(handle_, kObjectProperty, this);
}

void Label::Create(HWND parent, Bounds bounds, const std::wstring& text, DWORD alignment) {
    CreateHandle(L"STATIC", WS_VISIBLE | SS_NOPREFIX | alignment, 0, text, parent, bounds);
}

void CheckBox::Create(HWND parent, Bounds bounds, const std::wstring& text, bool checked) {
    CreateHandle(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, text, parent, bounds);
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::SetChecked(bool checked) {
    // An unchanged state returns here, so OnClick runs only when the state actually flips.
    if (checked == Checked()) return;
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (OnClick) OnClick();
}

bool CheckBox::Reflect(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Other commands and messages return false and stay unhandled here.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    if (OnClick) OnClick();
    result = 0;
    return true;
}

}  // namespace quorvel
