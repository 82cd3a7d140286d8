#pragma once
// The application object: the program's title and a window of its own, which owns the
// program's windows, boxes and dialogs and stands for the program on the taskbar; the
// error display, to which the errors of every window go; minimising the whole program; the
// message loop.

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/form_owner.h"
#include "ui/controls/window.h"
#include "ui/controls/window_errors.h"
#include "ui/error_display.h"

namespace quorvel {

class Application : public Window, public FormOwner, public WindowErrorHandler {
public:
    // The errors of every window of the program go to this one from now on.
    Application(std::wstring title, int iconId);
    ~Application() override;

    const std::wstring& Title() const { return title_; }

    // Runs an action of the program: an error that leaves it goes to the error display, in
    // a box owned by the application. True when the action ran to its end.
    bool Guard(const std::function<void()>& action) const noexcept override { return errors_.Guard(action); }

    HWND OwnerWindow() const override { return Handle(); }
    int IconId() const override { return iconId_; }
    void AddForm(Window& form) override { forms_.push_back(&form); }
    void RemoveForm(Window& form) override { std::erase(forms_, &form); }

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
    ErrorDisplay errors_{title_, [this] { return Handle(); }};
    HWND mainForm_ = nullptr;
    std::vector<Window*> forms_;
    std::vector<HWND> hiddenWhileMinimized_;
};

}  // namespace quorvel
