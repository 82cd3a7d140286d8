#pragma once
// The application object: the program's title, a window of its own that owns the
// program's boxes, the error display, and the message loop.

#include <exception>
#include <string>

#include "ui/window.h"

namespace quorvel {

class Application : public Window {
public:
    explicit Application(std::wstring title);
    ~Application() override;

    // The one application object of the running program.
    static Application& Current();

    const std::wstring& Title() const { return title_; }
    // A command-line run never shows the main window.
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    // The error display: a box with the error's message, owned by the application.
    void ShowException(const std::exception& error);

    // Shows the main window and handles messages until it is closed; gives the exit code.
    int Run(Window& mainForm, int showCommand);

private:
    std::wstring title_;
    bool showMainForm_ = true;
};

}  // namespace quorvel
