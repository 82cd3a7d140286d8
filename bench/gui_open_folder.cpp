// Times the main window on a large folder, as a person uses it: opening the folder's entry
// in the folder view until the panel and the count are complete; how long the window went
// without answering meanwhile; scrolling the panel; unticking and ticking the size box;
// leaving the folder for a small one; and the program's peak memory.
// Usage: gui_open_folder.exe START_FOLDER ENTRY_NAME FILE_COUNT (QUORVEL_EXE names the program)
// Prints "name seconds" lines, and "peak MiB".

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/wine/gui_driver.h"
#include "ui/control_ids.h"

namespace {

double Now() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// The longest a message to the window waited for an answer while it was working: what a
// person sees as a window that stopped answering.
class Unanswered {
public:
    explicit Unanswered(HWND window) : window_(window), thread_([this] { Watch(); }) {}
    ~Unanswered() {
        stop_ = true;
        thread_.join();
    }
    double Longest() const { return longest_; }

private:
    void Watch() {
        while (!stop_) {
            const double sent = Now();
            DWORD_PTR result;
            SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            longest_ = std::max(longest_.load(), Now() - sent);
            Sleep(50);
        }
    }
    HWND window_;
    std::atomic<bool> stop_{false};
    std::atomic<double> longest_{0};
    std::thread thread_;
};

int Entry(HWND list, const std::wstring& name) {
    const std::vector<std::wstring> entries = quorvel::testing::ListItems(list);
    const auto at = std::find(entries.begin(), entries.end(), name);
    return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

void Report(const char* name, double seconds) { std::printf("%s %.4f\n", name, seconds); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace quorvel;
    using namespace quorvel::testing;
    if (argc < 4) return 3;
    const std::wstring entryName = argv[2];
    const long files = std::wcstol(argv[3], nullptr, 10);
    RunningProgram program(argv[1]);
    const HWND folders = program.Control(kIdDLBox), panel = program.Control(kIdREditFList);
    const HWND count = program.Control(kIdLabCount), sizes = program.Control(kIdCBoxFSize);
    const int index = Entry(folders, entryName);
    if (index < 0) return 4;
    const std::wstring counted = L"Всего " + std::to_wstring(files) + L" файла(ов)";

    // Opening: the panel holds the header, a line per file and the empty line after the
    // last line end, and the count is set.
    double start = Now();
    double shown = 0, unanswered = 0;
    {
        const Unanswered watch(program.Main());
        DoubleClick(folders, ListItemCentre(folders, index));
        if (!WaitUntil([&] { return SendMessageW(panel, EM_GETLINECOUNT, 0, 0) == files + 2 && TextOf(count) == counted; },
                       1200000))
            return 5;
        shown = Now() - start;
        unanswered = watch.Longest();
    }
    Report("open", shown);
    Report("unanswered", unanswered);

    // Scrolling: each request is answered once the panel has been drawn anew.
    double slowest = 0;
    const auto scroll = [&](WPARAM request) {
        const double at = Now();
        SendMessageW(panel, WM_VSCROLL, request, 0);
        slowest = std::max(slowest, Now() - at);
    };
    scroll(SB_BOTTOM);
    scroll(SB_TOP);
    for (int i = 0; i < 20; ++i) scroll(SB_PAGEDOWN);
    SendMessageW(panel, EM_SETSEL, SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0) / 2, 0);  // the caret to the middle
    for (int i = 0; i < 20; ++i) scroll(SB_PAGEDOWN);
    scroll(SB_BOTTOM);
    scroll(SB_TOP);
    Report("scroll", slowest);

    // The size box: unticked the sizes go, ticked they come back, looked up afresh.
    const LRESULT withSizes = SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0);
    Click(sizes, {8, ClientSize(sizes).cy / 2});
    if (!WaitUntil([&] { return SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0) != withSizes; }, 1200000)) return 6;
    start = Now();
    Click(sizes, {8, ClientSize(sizes).cy / 2});
    if (!WaitUntil([&] { return SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0) == withSizes; }, 1200000)) return 7;
    Report("tick", Now() - start);

    // Leaving for a small folder: one of its subfolders.
    const int small = Entry(folders, L"Subfolder 0");
    if (small < 0) return 8;
    start = Now();
    DoubleClick(folders, ListItemCentre(folders, small));
    if (!WaitUntil([&] { return TextOf(count) == L"Всего 0 файла(ов)"; }, 1200000)) return 9;
    Report("leave", Now() - start);

    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    GetProcessMemoryInfo(program.Process(), &memory, sizeof memory);
    std::printf("peak %.1f\n", double(memory.PeakWorkingSetSize) / (1 << 20));
    PostMessageW(program.Main(), WM_CLOSE, 0, 0);
    program.WaitForExit();
    return 0;
}
