#pragma once
// What the program's two windows share: a fixed single border with the system menu and
// the minimise button, ownership by the application's window, a first place in the middle
// of the desktop, dialog keys, and the keyboard focus back where it was on reactivation.

#include <string>

#include "ui/controls/form_owner.h"
#include "ui/controls/window.h"

namespace quorvel {

class Form : public Window {
public:
    ~Form() override { owner_.RemoveForm(*this); }

protected:
    explicit Form(FormOwner& owner) : owner_(owner) {}

    // Creates the window, hidden, with that client size, centred on the desktop.
    void CreateForm(const wchar_t* className, const std::wstring& caption, SIZE client);
    // The control that has the focus when the window is first activated.
    void SetFirstControl(HWND control) { firstControl_ = control; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    FormOwner& owner_;
    HWND firstControl_ = nullptr;
    HWND lastFocus_ = nullptr;
};

}  // namespace quorvel
