// Times the main window on a large folder, as a person uses it. One path a run:
//   start FOLDER COUNT          the program started with the folder as its current folder
//   open PARENT ENTRY COUNT     started in the parent, the folder's entry opened in the folder
//                               view; then scrolling, the size box and leaving for a subfolder
//   replace FOLDER              started in the folder; while its entries are read, the level
//                               above opened from the keyboard (Up, Enter in the folder view)
//   replace-opening FOLDER      the same while the system still opens the folder's listing
//   save FOLDER COUNT           started in the folder, its list saved through the dialog into
//                               FileList.txt there (made anew); the window closed once the file
//                               is whole, which ends the program when the save has ended
//   close FOLDER                started in the folder, closed while its list is being made
//   close-bare PROGRAM          a minimal window program closed, for comparison
// The program is QUORVEL_EXE. Prints "name seconds" lines ("peak" in MiB); the program is
// closed on every way out.

#include <windows.h>
#include <oleacc.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "tests/wine/gui_driver.h"
#include "ui/control_ids.h"

namespace {

using namespace quorvel::testing;

double Now() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

void Report(const char* name, double value) { std::printf("%s %.4f\n", name, value); }

// The longest a message to the window waited for an answer while it was watched: what a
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
            Sleep(20);
        }
    }
    HWND window_;
    std::atomic<bool> stop_{false};
    std::atomic<double> longest_{0};
    std::thread thread_;
};

// Closes the program however the run ends.
struct ClosedAtTheEnd {
    RunningProgram& program;
    ~ClosedAtTheEnd() {
        if (!program.Running()) return;
        PostMessageW(program.Main(), WM_CLOSE, 0, 0);
        program.WaitForExit(30000);
    }
};

constexpr DWORD kLongest = 1200000;  // milliseconds any one step may take

HWND Panel(const RunningProgram& p) { return p.Control(quorvel::kIdListPanel); }

// The panel tells how far the work got: a line painted while its text is empty.
bool ShowsProgress(const RunningProgram& p) {
    return SendMessageW(Panel(p), WM_GETTEXTLENGTH, 0, 0) == 0 && DarkPixels(Panel(p)) > 20;
}

// The panel holds the header, a line per file and the empty line after the last line end,
// and the count is set.
bool Listed(const RunningProgram& p, long files) {
    return SendMessageW(Panel(p), EM_GETLINECOUNT, 0, 0) == files + 2 &&
           TextOf(p.Control(quorvel::kIdCountLabel)) == L"Всего " + std::to_wstring(files) + L" файла(ов)";
}

// Seconds from `from` until the condition holds, polled often; a negative figure if never.
double Until(double from, const std::function<bool()>& condition) {
    return WaitUntil(condition, kLongest) ? Now() - from : -1;
}

// Watches the window make its list: seconds from `from` until the list is there, and until
// the panel first showed how far the work got (a rebuild quicker than the first report
// shows none: no figure).
struct Listing {
    double listed = -1, progress = -1;
};
// length: the list's text length once made, when the list it replaces has as many lines
// (the size box), since that list stays in view until the progress line takes its place.
Listing WatchListing(const RunningProgram& p, long files, double from, LRESULT length = -1) {
    const auto listed = [&] {
        return Listed(p, files) && (length < 0 || SendMessageW(Panel(p), WM_GETTEXTLENGTH, 0, 0) == length);
    };
    Listing seen;
    WaitUntil([&] {
        if (seen.progress < 0 && ShowsProgress(p)) seen.progress = Now() - from;
        return listed();
    }, kLongest);
    if (listed()) seen.listed = Now() - from;
    return seen;
}

void ReportProgress(const char* name, double seconds) {
    if (seconds >= 0) Report(name, seconds);
}

int Entry(HWND list, const std::wstring& name) {
    const std::vector<std::wstring> entries = ListItems(list);
    const auto at = std::find(entries.begin(), entries.end(), name);
    return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

int StartedInTheFolder(const std::wstring& folder, long files) {
    const double start = Now();
    RunningProgram program(folder, -1, RunningProgram::Wait::ForTheWindow);
    const ClosedAtTheEnd closed{program};
    const double visible = Now();
    Report("visible", visible - start);
    const Unanswered watch(program.Main());
    const Listing seen = WatchListing(program, files, visible);
    if (seen.listed < 0) return 5;
    ReportProgress("progress", seen.progress);
    Report("listed", seen.listed + visible - start);
    Report("unanswered", watch.Longest());
    return 0;
}

int OpenedFromTheParent(const std::wstring& parent, const std::wstring& entry, long files) {
    RunningProgram program(parent);
    const ClosedAtTheEnd closed{program};
    const HWND folders = program.Control(quorvel::kIdFolderView), panel = Panel(program);
    const HWND sizes = program.Control(quorvel::kIdSizeBox);
    const int index = Entry(folders, entry);
    if (index < 0) return 4;
    {
        const Unanswered watch(program.Main());
        const double start = Now();
        DoubleClick(folders, ListItemCentre(folders, index));
        const Listing seen = WatchListing(program, files, start);
        if (seen.listed < 0) return 5;
        ReportProgress("progress", seen.progress);
        Report("open", seen.listed);
        Report("unanswered", watch.Longest());
    }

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
    if (Until(Now(), [&] { return Listed(program, files) && SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0) < withSizes; }) < 0)
        return 6;
    {
        const Unanswered watch(program.Main());
        const double start = Now();
        Click(sizes, {8, ClientSize(sizes).cy / 2});
        const Listing seen = WatchListing(program, files, start, withSizes);
        if (seen.listed < 0) return 7;
        ReportProgress("tick-progress", seen.progress);
        Report("tick", seen.listed);
        Report("tick-unanswered", watch.Longest());
    }

    // Leaving for a small folder: one of its subfolders.
    const int small = Entry(folders, L"Subfolder 0");
    if (small < 0) return 8;
    const double start = Now();
    DoubleClick(folders, ListItemCentre(folders, small));
    if (!WaitUntil([&] { return TextOf(program.Control(quorvel::kIdCountLabel)) == L"Всего 0 файла(ов)"; }, kLongest))
        return 9;
    Report("leave", Now() - start);

    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    GetProcessMemoryInfo(program.Process(), &memory, sizeof memory);
    Report("peak", double(memory.PeakWorkingSetSize) / (1 << 20));
    return 0;
}

// What the panel tells screen readers: while a list is made, the progress line.
std::wstring PanelValue(const RunningProgram& p) {
    IAccessible* object = nullptr;
    if (AccessibleObjectFromWindow(Panel(p), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object)) != S_OK)
        return {};
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR value = nullptr;
    std::wstring text;
    if (object->get_accValue(self, &value) == S_OK && value) text = value;
    SysFreeString(value);
    object->Release();
    return text;
}

// The level above a folder being listed, opened as a keyboard user does, while the system
// opens the folder's listing or once it hands its entries over: the time from the key to
// the list of the level above, and the longest unanswered message from the start.
int ReplacedWhileListing(const std::wstring& folder, bool whileOpening) {
    RunningProgram program(folder, -1, RunningProgram::Wait::ForTheWindow);
    const ClosedAtTheEnd closed{program};
    const Unanswered watch(program.Main());
    const HWND count = program.Control(quorvel::kIdCountLabel), panel = Panel(program);
    if (!WaitUntil([&] { return ShowsProgress(program); }, kLongest)) return 5;
    // The system hands the folder's entries over once the count of names read shows.
    const auto reading = [&] { return PanelValue(program).starts_with(L"Чтение папки"); };
    if (!whileOpening && !WaitUntil(reading, kLongest)) return 6;
    Activate(program.Main());
    PressKey(VK_UP);
    const double start = Now();
    PressKey(VK_RETURN);
    // The level above holds the test folders and a few files: a short list.
    if (Until(start, [&] { return !TextOf(count).empty() && SendMessageW(panel, EM_GETLINECOUNT, 0, 0) < 100; }) < 0)
        return 7;
    Report("replace", Now() - start);
    Report("unanswered", watch.Longest());
    return 0;
}

std::uint64_t SizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The list saved from the window: from the click on Save until the dialog takes keys; from
// Enter until the dialog is gone (the system checks the name typed, on the window's
// thread); from then until the program, closed once the file has its whole length, is
// gone (a close waits for the save): the save itself. The longest unanswered message in
// each of the last two.
int SavedFromTheWindow(const std::wstring& folder, long files) {
    const std::wstring saved = folder + L"\\FileList.txt";
    DeleteFileW(saved.c_str());
    RunningProgram program(folder, -1, RunningProgram::Wait::ForTheWindow);
    const ClosedAtTheEnd closed{program};
    if (!WaitUntil([&] { return Listed(program, files); }, kLongest)) return 5;
    const auto length = static_cast<std::uint64_t>(SendMessageW(Panel(program), WM_GETTEXTLENGTH, 0, 0));
    const HWND save = program.Control(quorvel::kIdSaveButton);
    Activate(program.Main());
    const double clicked = Now();
    Click(save, Centre(save));
    const bool dialog = WaitUntil([&] {
        const HWND focus = FocusOf(program.ThreadId());
        return program.WaitForWindow(L"#32770", 0) && focus && TextOf(focus).ends_with(L"FileList.txt");
    }, kLongest);
    if (!dialog) return 6;
    Report("dialog", Now() - clicked);
    double start = Now();
    {
        const Unanswered watch(program.Main());
        PressKey(VK_RETURN);
        if (!WaitUntil([&] { return program.WaitForWindow(L"#32770", 0) == nullptr; }, kLongest)) return 7;
        Report("dialog-close", Now() - start);
        Report("dialog-unanswered", watch.Longest());
    }
    start = Now();
    {
        const Unanswered watch(program.Main());
        if (!WaitUntil([&] { return SizeOf(saved) == length; }, kLongest)) return 8;
        Report("save-unanswered", watch.Longest());
    }
    PostMessageW(program.Main(), WM_CLOSE, 0, 0);
    if (program.WaitForExit(kLongest) != 0) return 9;
    Report("save", Now() - start);
    DeleteFileW(saved.c_str());
    return 0;
}

// Closed as soon as the panel shows how far the work got; a list made quicker than that
// is closed once made, and says so.
int ClosedWhileListing(const std::wstring& folder) {
    RunningProgram program(folder, -1, RunningProgram::Wait::ForTheWindow);
    const ClosedAtTheEnd closed{program};
    const HWND count = program.Control(quorvel::kIdCountLabel);
    if (!WaitUntil([&] { return ShowsProgress(program) || !TextOf(count).empty(); }, kLongest)) return 5;
    Report("while-listing", TextOf(count).empty() ? 1 : 0);
    const double start = Now();
    PostMessageW(program.Main(), WM_CLOSE, 0, 0);
    if (program.WaitForExit(60000) != 0) return 7;
    Report("close", Now() - start);
    return 0;
}

// A program that only shows a window, closed as Quorvel is.
int BareWindowClosed(const std::wstring& path) {
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 4;
    WaitForInputIdle(process.hProcess, 10000);
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindWindowW(L"BareWindow", nullptr)) && IsWindowVisible(window); });
    int result = 5;
    if (window) {
        Sleep(1000);
        const double start = Now();
        PostMessageW(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
            Report("close", Now() - start);
            result = 0;
        }
    }
    if (result) TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring path = argc > 1 ? argv[1] : L"";
    if (path == L"start" && argc == 4) return StartedInTheFolder(argv[2], std::wcstol(argv[3], nullptr, 10));
    if (path == L"open" && argc == 5) return OpenedFromTheParent(argv[2], argv[3], std::wcstol(argv[4], nullptr, 10));
    if (path == L"replace-opening" && argc == 3) return ReplacedWhileListing(argv[2], true);
    if (path == L"replace" && argc == 3) return ReplacedWhileListing(argv[2], false);
    if (path == L"save" && argc == 4) return SavedFromTheWindow(argv[2], std::wcstol(argv[3], nullptr, 10));
    if (path == L"close" && argc == 3) return ClosedWhileListing(argv[2]);
    if (path == L"close-bare" && argc == 3) return BareWindowClosed(argv[2]);
    return 3;
}
