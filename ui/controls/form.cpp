/*
 * Gives the program's top-level windows their place, owner and entry in the FormOwner's list, and
 * keeps each one's keyboard focus across deactivation.
 */
#include "ui/controls/form.h"

#include "ui/controls/layout.h"

namespace quorvel {

void Form::CreateForm(const wchar_t* className, const std::wstring& caption, SIZE client) {
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    const RECT place = DesktopCentred(client, kStyle, 0);
    // Without WS_CHILD the parent argument makes the owner window this form's owner; IconId
    // becomes its class's icon.
    CreateHandle(className, kStyle, 0, caption, owner_.OwnerWindow(),
                 {place.left, place.top, place.right - place.left, place.bottom - place.top}, owner_.IconId());
    owner_.AddForm(*this);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            // Only a focus inside this form is kept, so a control of another window is never
            // restored here.
            if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
        } else {
            SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : firstControl_);
        }
        // Handled here, so the default activation does not move the focus to the form's own
        // window.
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
