#pragma once
// What a form needs of the program that shows it: the window that owns it, the icon of its
// class, and a place in the program's list of forms.

#include <windows.h>

namespace quorvel {

class Window;

class FormOwner {
public:
    // The window that owns the program's forms, boxes and dialogs.
    virtual HWND OwnerWindow() const = 0;
    // The resource of the icon the forms' classes show; 0 for none.
    virtual int IconId() const = 0;

    // A window of the program whose keys go through its key preview and move between its
    // controls as in a dialog, for as long as it exists.
    virtual void AddForm(Window& form) = 0;
    virtual void RemoveForm(Window& form) = 0;

protected:
    ~FormOwner() = default;
};

}  // namespace quorvel
