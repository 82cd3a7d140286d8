/*
 * Each control object marks its window with a property that points back at it, so a parent can
 * turn a notification's window handle into the object and call its Reflect. Labels and check boxes
 * run their OnClick on a click notification, and a control with colours of its own answers the
 * colour messages with its brush. The mark is set only once creation returns, so notifications
 * sent while the window is being created find no object.
 */
#include "ui/controls/control.h"

namespace quorvel {
namespace {
// The control's object, kept as a property of its window; the user-data slot of the
// system classes stays free.
constexpr wchar_t kObjectProperty[] = L"Quorvel.Control";
}  // namespace

Control::~Control() {
    // The window is ours only while it carries this object: its parent may have taken it along.
    if (handle_ && IsWindow(handle_) && FromHandle(handle_) == this) {
        // Removed first, so the messages the window gets while it is destroyed no longer reach
        // this object.
        RemovePropW(handle_, kObjectProperty);
        DestroyWindow(handle_);
    }
}

void Control::SetText(const std::wstring& text) {
    // Sized from the reported length plus the terminator, then cut to the count actually copied,
    // so the comparison sees no trailing zeros.
    std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    shown.resize(static_cast<std::size_t>(GetWindowTextW(handle_, shown.data(), static_cast<int>(shown.size()))));
    // An unchanged text sends neither the new text nor the name-change event, so repeated
    // refreshes stay silent for screen readers.
    if (shown == text) return;
    SetWindowTextW(handle_, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle_, OBJID_WINDOW, CHILDID_SELF);
}

void Control::SetColours(COLORREF text, COLORREF background) {
    textColour_ = text;
    background_ = Brush(CreateSolidBrush(background));
}

Control* Control::FromHandle(HWND window) { return static_cast<Control*>(GetPropW(window, kObjectProperty)); }

Control* Control::FromNotification(UINT message, WPARAM, LPARAM lParam) {
    HWND from = nullptr;
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // A WM_COMMAND from a menu or an accelerator carries zero here, which names no
            // control.
            from = reinterpret_cast<HWND>(lParam);
            break;
        case WM_NOTIFY: from = reinterpret_cast<NMHDR*>(lParam)->hwndFrom; break;
        case WM_DRAWITEM: from = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem; break;
        default: return nullptr;
    }
    return from ? FromHandle(from) : nullptr;
}

bool Control::Reflect(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Until SetColours is called no brush exists, and the system's colours apply.
    if (!background_ || (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLOREDIT)) return false;
    const HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, textColour_);
    SetBkMode(dc, TRANSPARENT);
    // The brush paints the control's background and stays owned by this object.
    result = reinterpret_cast<LRESULT>(background_.get());
    return true;
}

void Control::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text,
                           HWND parent, Bounds bounds, int id) {
    // With WS_CHILD the menu slot carries the control id that the parent sees in the control's
    // notifications.
    handle_ = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS, bounds.left, bounds.top,
                              bounds.width, bounds.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_) ThrowCannotCreateWindow(className);
    SetPropW(handle_, kObjectProperty, this);
}

void Label::Create(HWND parent, int id, Bounds bounds, const std::wstring& text, DWORD alignment) {
    CreateHandle(L"STATIC", WS_VISIBLE | SS_NOPREFIX | SS_NOTIFY | alignment, 0, text, parent, bounds, id);
}

bool Label::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A static control sends STN_CLICKED only with SS_NOTIFY, which Create sets; without a handler
    // the base leaves the WM_COMMAND unhandled.
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED && OnClick) {
        OnClick();
        result = 0;
        return true;
    }
    return Control::Reflect(message, wParam, lParam, result);
}

void StackTopDown(std::initializer_list<HWND> windows) {
    // Each window goes right under the one before it: for {a, b, c}, a goes to the top, b under a,
    // c under b.
    HWND above = HWND_TOP;
    for (HWND window : windows) {
        SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = window;
    }
}

void CheckBox::Create(HWND parent, int id, Bounds bounds, const std::wstring& text, bool checked) {
    CreateHandle(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, text, parent, bounds, id);
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::Reflect(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // A click counts as handled even when no handler is bound.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    if (OnClick) OnClick();
    result = 0;
    return true;
}

}  // namespace quorvel
