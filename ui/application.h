#pragma once
// The application object: the program's title and a window of its own, which owns the
// program's windows, boxes and dialogs and stands for the program on the taskbar; the
// error display; minimising the whole program; the message loop.

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/window.h"
#include "ui/error_display.h"

namespace quorvel {

class Application : public Window {
public:
    Application(std::wstring title, int iconId);
    ~Application() override;

    // The one application object of the running program.
    static Application& Current();

    const std::wstring& Title() const { return title_; }
    int IconId() const { return iconId_; }

    // Runs an action of the program: an error that leaves it goes to the error display, in
    // a box owned by the application. True when the action ran to its end.
    bool Guard(const std::function<void()>& action) const noexcept { return errors_.Guard(action); }

    // A window of the program whose keys go through its key preview and move between its
    // controls as in a dialog, for as long as it exists.
    void AddForm(Window& form) { forms_.push_back(&form); }
    void RemoveForm(Window& form) { std::erase(forms_, &form); }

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
