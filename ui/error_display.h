#pragma once
// The error display: the one place where the program catches its errors. An error ends
// the action it arose in and is shown in a box with the program's title, the error icon
// and one OK button.

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace quorvel {

class ErrorDisplay {
public:
    // The boxes are owned by the window owner() gives, asked for only when a box shows.
    ErrorDisplay(std::wstring caption, std::function<HWND()> owner)
        : caption_(std::move(caption)), owner_(std::move(owner)) {}

    // Runs the action; an error that leaves it is shown. True when it ran to its end.
    bool Guard(const std::function<void()>& action) const noexcept;

private:
    void Show(const std::exception& error) const;

    std::wstring caption_;
    std::function<HWND()> owner_;
};

}  // namespace quorvel
