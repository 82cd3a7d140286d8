#pragma once
// A window of the program's own: one object per window, found again from its handle, with
// one message handler. Errors raised while a message is handled go to the handler the
// program installs (ui/controls/window_errors.h); none leaves the window procedure.

#include <windows.h>

#include <string>

namespace quorvel {

struct Bounds {
    int left, top, width, height;
};

// A window that could not be made is an error, never a null window used later.
[[noreturn]] void ThrowCannotCreateWindow(const wchar_t* className);

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return handle_; }

    // A window with key preview sees every key pressed in it before its controls do.
    virtual void PreviewKey(WPARAM) {}
    // Input that the window's controls do not take now: the message loop drops it.
    virtual bool RefusesInput(const MSG&) const { return false; }

protected:
    Window() = default;

    // Registers the class at its first use, with the icon of that resource if any, then
    // creates the window with this object as its handler.
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text, HWND parent,
                      Bounds bounds, int iconId = 0, int id = 0, UINT classStyle = 0);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A child's own pointer gives way to its parent's, as with the system's controls: a
    // window that works shows the hourglass over all of them. True when the parent set it.
    bool ParentSetsPointer(WPARAM wParam, LPARAM lParam) const;
    // Destroys the window while the object lives. A window with controls calls it first
    // thing in its destructor, so that its window and theirs go before any of its members.
    void DestroyHandle();
    // Leaves the window, as it is, to the end of the process, which takes it away; from now
    // on what it is told is the system's business.
    void LeaveHandleToTheProcessEnd();

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    HWND handle_ = nullptr;
};

}  // namespace quorvel
