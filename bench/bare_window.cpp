// A program that only shows a window and ends when it is closed: what closing any window
// program costs.

#include <windows.h>

namespace {

// Closing the window destroys it, and WM_DESTROY posts the quit message that ends the loop in
// wWinMain; without it the process would outlive its window.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // This class name is what the timing program's close-bare run looks for with FindWindowW.
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowW(L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      610, 403, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 on failure, and both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The quit message's wParam holds the 0 given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
