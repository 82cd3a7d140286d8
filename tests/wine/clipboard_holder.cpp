// Holds the clipboard open, as another program might, until the test lets it go.

#include <windows.h>

// Takes the clipboard through a hidden one-pixel window, puts the text "held" on it and signals
// the held event, then keeps it open until the release event is set or 30 seconds pass. Returns 1
// if the window, either event or the clipboard cannot be had.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    HWND window = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"QuorvelTestClipboardHeld");
    HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, L"QuorvelTestClipboardRelease");
    if (!window || !held || !release || !OpenClipboard(window)) return 1;
    EmptyClipboard();
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 5);
    CopyMemory(GlobalLock(text), "held", 5);
    GlobalUnlock(text);
    SetClipboardData(CF_TEXT, text);
    SetEvent(held);
    WaitForSingleObject(release, 30000);
    CloseClipboard();
    return 0;
}
