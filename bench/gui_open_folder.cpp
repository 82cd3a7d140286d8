// Times the main window on a large folder: from opening the folder's entry in the folder
// view to the panel holding the whole list, then how long scrolling the panel takes.
// Usage: gui_open_folder.exe START_FOLDER ENTRY_NAME FILE_COUNT (QUORVEL_EXE names the program)

#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/wine/gui_driver.h"
#include "ui/control_ids.h"

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace quorvel;
    using namespace quorvel::testing;
    if (argc < 4) return 3;
    const std::wstring entryName = argv[2];
    const long files = std::wcstol(argv[3], nullptr, 10);
    RunningProgram program(argv[1]);
    const HWND folders = program.Control(kIdDLBox), panel = program.Control(kIdREditFList);
    const std::vector<std::wstring> entries = ListItems(folders);
    int index = -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == entryName) index = static_cast<int>(i);
    if (index < 0) return 4;

    const LARGE_INTEGER start = Now();
    DoubleClick(folders, ListItemCentre(folders, index));
    // Header, one line per file, and the empty line after the last line end.
    const LRESULT lines = files + 2;
    if (!WaitUntil([&] { return SendMessageW(panel, EM_GETLINECOUNT, 0, 0) == lines; }, 600000)) return 5;
    const LARGE_INTEGER shown = Now();

    for (int i = 0; i < 20; ++i) SendMessageW(panel, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageW(panel, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageW(panel, WM_VSCROLL, SB_TOP, 0);
    const LARGE_INTEGER scrolled = Now();
    std::printf("shown %.3f scroll %.3f\n", Seconds(start, shown), Seconds(shown, scrolled));
    PostMessageW(program.Main(), WM_CLOSE, 0, 0);
    program.WaitForExit();
    return 0;
}
