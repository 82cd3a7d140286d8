#pragma once
// The application object: the program's title and a window of its own, which owns the
// program's windows, boxes and dialogs and stands for the program on the taskbar; the
// error display; minimising the whole program; the message loop.

#include <exception>
#include <string>
#include <vector>

#include "ui/window.h"

namespace quorvel {

class Application : public Window {
public:
    Application(std::wstring title, int iconId);
    ~Application() override;

    // The one application object of the running program.
    static Application& Current();

    const std::wstring& Title() const { return title_; }
    int IconId() const { return iconId_; }
    // A command-line run never shows the main window.
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    // The error display: a box with the error's message, owned by the application.
    void ShowException(const std::exception& error);

    // A window of the program whose keys go through its key preview and move between its
    // controls as in a dialog.
    void AddForm(Window& form) { forms_.push_back(&form); }

    // Shows the main window as the launcher asked and handles messages until it is
    // closed; gives the exit code.
    int Run(Window& mainForm, int showCommand);

    // Minimising the main window hides every window of the program behind the taskbar entry.
    void Minimize();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Restore();

    std::wstring title_;
    int iconId_;
    bool showMainForm_ = true;
    HWND mainForm_ = nullptr;
    std::vector<Window*> forms_;
    std::vector<HWND> hiddenWhileMinimized_;
};

// While a box or dialog of the program is open, its other windows take no input;
// afterwards the window that was active is active again.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND active_;
    std::vector<HWND> disabled_;
};

}  // namespace quorvel
