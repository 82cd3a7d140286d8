#pragma once
// A system control owned by one of the program's windows. Windows tells the parent of
// what happens to a control; the parent hands each notification back to the control's
// object, which runs the handler bound to it.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "ui/controls/gdi.h"
#include "ui/controls/window.h"

namespace quorvel {

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    // Takes its window along, and its mark on it first.
    virtual ~Control();

    HWND Handle() const { return handle_; }
    // A new text is told to accessibility clients as a new name, as the system's own
    // controls do on Windows: a screen reader hears a count that changed.
    void SetText(const std::wstring& text);
    void SetFont(HFONT font) { SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

    // Colours of its own instead of the system's; transparent text leaves its background
    // as its parent painted it.
    void SetColours(COLORREF text, COLORREF background);

    // The control's object, when the window is one of ours.
    static Control* FromHandle(HWND window);
    // The control a message to the parent is about, when it is one of ours.
    static Control* FromNotification(UINT message, WPARAM wParam, LPARAM lParam);
    // Handles a notification that reached the parent; true when it did.
    virtual bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    Control() = default;
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text, HWND parent,
                      Bounds bounds, int id);

private:
    HWND handle_ = nullptr;
    COLORREF textColour_ = 0;
    Brush background_;
};

class Label : public Control {
public:
    void Create(HWND parent, int id, Bounds bounds, const std::wstring& text, DWORD alignment = SS_LEFT);

    // A label with a click handler is a link: it takes clicks and shows the pointing hand.
    std::function<void()> OnClick;

    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// Puts the windows on top of each other in this order, the first on top; among controls
// that take the focus it is also the tab order.
void StackTopDown(std::initializer_list<HWND> windows);

class CheckBox : public Control {
public:
    void Create(HWND parent, int id, Bounds bounds, const std::wstring& text, bool checked);
    bool Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    std::function<void()> OnClick;

    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace quorvel
