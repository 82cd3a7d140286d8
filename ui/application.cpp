#include "ui/application.h"

#include "ui/controls/modal_scope.h"

namespace quorvel {

Application::Application(std::wstring title, int iconId) : title_(std::move(title)), iconId_(iconId) {
    InstallWindowErrorHandler(this);
    // A window of no size in the middle of the screen: only its taskbar entry is seen.
    CreateHandle(L"TApplication", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, title_, nullptr,
                 {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0}, iconId_);
}

// The application's window is the program's last, and the process's end takes it away.
// Destroying it would hide it first, and under Wine without a window manager hiding a
// shown window waits two seconds for one to withdraw it: a closed program would end that
// much later.
Application::~Application() {
    LeaveHandleToTheProcessEnd();
    InstallWindowErrorHandler(nullptr);
}

int Application::Run(Window& mainForm, int showCommand) {
    mainForm_ = mainForm.Handle();
    if (showCommand == SW_SHOWMINNOACTIVE) {
        // Started minimised: the main window shows when the taskbar entry is restored.
        hiddenWhileMinimized_ = {mainForm_};
        ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
    } else {
        ShowWindow(Handle(), SW_SHOWNA);
        ShowWindow(mainForm_, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        Window* form = nullptr;
        for (Window* candidate : forms_)
            if (candidate->Handle() == root) form = candidate;
        if (form) {
            if (form->RefusesInput(message)) continue;
            if (message.message == WM_KEYDOWN) Guard([&] { form->PreviewKey(message.wParam); });
            // Tab, the arrow keys and Space move between and work the controls as in a dialog.
            if (IsDialogMessageW(root, &message)) continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void Application::Minimize() {
    hiddenWhileMinimized_.clear();
    for (HWND window : ProgramWindows()) {
        if (GetWindow(window, GW_OWNER) != Handle() || !IsWindowVisible(window)) continue;
        hiddenWhileMinimized_.push_back(window);
        ShowWindow(window, SW_HIDE);
    }
    ShowWindow(Handle(), SW_MINIMIZE);
}

void Application::Restore() {
    ShowWindow(Handle(), SW_RESTORE);
    for (HWND form : hiddenWhileMinimized_)
        if (IsWindow(form)) ShowWindow(form, SW_SHOW);
    hiddenWhileMinimized_.clear();
    if (mainForm_ && IsWindowVisible(mainForm_)) SetForegroundWindow(mainForm_);
}

LRESULT Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_RESTORE) {
                Restore();
                return 0;
            }
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                Minimize();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // The taskbar entry activates this window of no size; the main window takes over.
            if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(Handle()) && mainForm_ && IsWindowVisible(mainForm_) &&
                IsWindowEnabled(mainForm_)) {
                SetActiveWindow(mainForm_);
                return 0;
            }
            break;
        case WM_CLOSE:
            if (mainForm_) PostMessageW(mainForm_, WM_CLOSE, 0, 0);
            return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
