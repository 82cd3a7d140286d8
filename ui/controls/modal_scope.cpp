/*
 * Disables the thread's visible, enabled top-level windows for a scope and enables exactly those
 * again afterwards; windows created later, such as the box itself, are not touched.
 */
#include "ui/controls/modal_scope.h"

namespace quorvel {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ProgramWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

ModalScope::ModalScope() : active_(GetActiveWindow()) {
    for (HWND window : ProgramWindows()) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
        EnableWindow(window, FALSE);
        disabled_.push_back(window);
    }
}

ModalScope::~ModalScope() {
    for (HWND window : disabled_)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    // Windows are enabled again before reactivation, since a disabled window cannot be activated.
    if (active_ && IsWindow(active_)) SetActiveWindow(active_);
}

}  // namespace quorvel
