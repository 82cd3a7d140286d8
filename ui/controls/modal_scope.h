#pragma once
// While a box or dialog of the program is open, its other windows take no input;
// afterwards the window that was active is active again.

#include <windows.h>

#include <vector>

namespace quorvel {

// The program's top-level windows, shown or not.
std::vector<HWND> ProgramWindows();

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
