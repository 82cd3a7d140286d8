#pragma once
// Where an error raised while one of the program's windows handles a message goes: none may
// leave the window procedure into the system's code. The program installs the one handler,
// which shows the error, for as long as it has windows.

#include <functional>

namespace quorvel {

class WindowErrorHandler {
public:
    // Runs the handling of a message; an error that leaves it ends there and is dealt with.
    // True when it ran to its end.
    virtual bool Guard(const std::function<void()>& action) const noexcept = 0;

protected:
    ~WindowErrorHandler() = default;
};

// The handler of every window's errors from now on; nullptr when the program has none.
void InstallWindowErrorHandler(const WindowErrorHandler* handler);

}  // namespace quorvel
