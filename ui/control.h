#pragma once
// A system control owned by one of the program's windows. Windows tells the parent of
// what happens to a control; the parent hands each notification back to the control's
// object, which runs the handler bound to it.

#include <windows.h>

#include <functional>
#include <string>

#include "ui/window.h"

namespace quorvel {

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    HWND Handle() const { return handle_; }
    void SetText(const std::wstring& text) { SetWindowTextW(handle_, text.c_str()); }
    std::wstring Text() const;
    void SetFont(HFONT font) { SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

    // The control a message to the parent is about, when it is one of ours.
    static Control* FromNotification(UINT message, WPARAM wParam, LPARAM lParam);
    // Handles a notification that reached the parent; true when it did.
    virtual bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    Control() = default;
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text, HWND parent,
                      Bounds bounds);

private:
    HWND handle_ = nullptr;
};

class Label : public Control {
public:
    void Create(HWND parent, Bounds bounds, const std::wstring& text, DWORD alignment = SS_LEFT);
};

class CheckBox : public Control {
public:
    void Create(HWND parent, Bounds bounds, const std::wstring& text, bool checked);
    bool Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // Only a change of state runs OnClick, as a click does.
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace quorvel
