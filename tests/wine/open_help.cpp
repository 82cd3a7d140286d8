// For screenshots: clicks the Help button of the running program, as a person would, and
// waits for the help window; with "scrolled", scrolls its text down a page.

#include <windows.h>

#include <string>

#include "tests/wine/gui_driver.h"
#include "ui/control_ids.h"

int wmain(int argc, wchar_t** argv) {
    using namespace quorvel;
    const HWND main = FindWindowW(L"TForm1", nullptr);
    if (!main) return 1;
    const HWND help = GetDlgItem(main, kIdHelpButton);
    testing::Click(help, testing::Centre(help));
    HWND shown = nullptr;
    testing::WaitUntil([&] { return (shown = FindWindowW(L"TForm2", nullptr)) && IsWindowVisible(shown); }, 5000);
    if (!shown) return 2;
    if (argc > 1 && std::wstring(argv[1]) == L"scrolled")
        SendMessageW(GetDlgItem(shown, kIdUsageText), WM_VSCROLL, SB_PAGEDOWN, 0);
    return 0;
}
