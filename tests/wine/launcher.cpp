/*
 * Starts the program named by QUORVEL_EXE with a raw command line and watches it in one of several
 * ways: as its debugger, collecting the names of the libraries it loads; ending it once a caller's
 * check succeeds; or scanning its top-level windows every 25 ms, recording and dismissing message
 * boxes and closing the main window. A run can also be started by a Linux shell from a folder
 * removed just before, and is then found by comparing process lists. Every wait is bounded; a run
 * past its limit is terminated with exit code 99.
 */
#include "tests/wine/launcher.h"

#include <tlhelp32.h>

#include <cwctype>
#include <set>
#include <stdexcept>

#include "tests/wine/scratch.h"

namespace quorvel::testing {
namespace {

constexpr int kMessageBoxIcon = 1088;  // the icon control of the system's message box
// Used as the dialog item id that LookAt reads the box's message text from.
constexpr int kMessageBoxText = 0xFFFF;

// GetWindowTextW truncates to 4095 characters and always terminates the buffer.
std::wstring TextOf(HWND window) {
    wchar_t text[4096];
    GetWindowTextW(window, text, 4096);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    return name;
}

// The message box icons cannot be compared across processes; their colours can.
std::string IconKind(HWND box) {
    HWND icon = GetDlgItem(box, kMessageBoxIcon);
    RECT r;
    if (!icon || !GetWindowRect(icon, &r)) return "other";
    // The size in screen pixels, since the icon is copied from the screen itself.
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, and at 32 bits with BI_RGB each pixel is one
    // unsigned value whose bits 16 to 23 are red, 8 to 15 green and 0 to 7 blue.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Copies whatever is on screen over the icon, so the box must already be drawn and uncovered.
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    int yellow = 0, red = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned p = static_cast<const unsigned*>(bits)[i];
        const int R = (p >> 16) & 255, G = (p >> 8) & 255, B = p & 255;
        yellow += R > 200 && G > 160 && B < 100;
        red += R > 160 && G < 90 && B < 90;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // For example, 300 yellow pixels and no red gives "warning", 300 red and no yellow gives
    // "error", and any mix, or too few of either, gives "other".
    return yellow > 40 && red == 0 ? "warning" : red > 40 && yellow == 0 ? "error" : "other";
}

// Carried through EnumWindows' LPARAM; its pointers are to Answered's locals and are used only
// during that call.
struct Watch {
    DWORD processId;
    RunResult* result;
    std::set<HWND>* answered;
};

// Called once for each top-level window; returning TRUE keeps the enumeration going.
BOOL CALLBACK LookAt(HWND window, LPARAM parameter) {
    Watch& watch = *reinterpret_cast<Watch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != watch.processId || !IsWindowVisible(window)) return TRUE;
    const std::wstring name = ClassOf(window);
    // A box is enumerated on every scan until it closes; the set makes insert succeed only the
    // first time, so each box is recorded and answered once.
    if (name == L"#32770" && watch.answered->insert(window).second) {
        Sleep(150);  // let it draw before its icon is read
        watch.result->boxes.push_back({TextOf(window), TextOf(GetDlgItem(window, kMessageBoxText)), IconKind(window)});
        // Posted rather than sent, so this thread never blocks on the other process while pressing
        // OK.
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    } else if (name == L"TForm1") {
        watch.result->mainWindowShown = true;
        // TForm1 windows count as the main window; each is closed as a user would close it.
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

std::wstring LowerFileName(const std::wstring& path) {
    // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept; "C:\\x\\Quorvel.EXE" becomes "quorvel.exe".
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    return name;
}

// The library's name from the handle of its file, which the debugger is given to close.
std::wstring LibraryName(const LOAD_DLL_DEBUG_INFO& library) {
    wchar_t path[MAX_PATH + 1] = L"";
    if (!library.hFile) return L"?";
    const DWORD length = GetFinalPathNameByHandleW(library.hFile, path, MAX_PATH, 0);
    CloseHandle(library.hFile);
    return length > 0 && length < MAX_PATH ? LowerFileName(path) : L"?";
}

// The program started as a script starts it, with that raw command line after its name.
PROCESS_INFORMATION Start(const std::wstring& arguments, const std::wstring& currentFolder, DWORD flags = 0) {
    // The program's path is quoted so spaces survive; the arguments are appended as given, so they
    // must bring their own leading space.
    std::wstring commandLine = L"\"" + QuorvelPath() + L"\"" + arguments;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, currentFolder.c_str(),
                        &startup, &process))
        throw std::runtime_error("cannot start the program");
    return process;
}

}  // namespace

LibrariesOfRun LaunchWatchingLibraries(const std::wstring& arguments, const std::wstring& currentFolder) {
    // DEBUG_ONLY_THIS_PROCESS makes this thread the program's debugger; its debug events go only
    // to this thread, so the loop below must run here.
    const PROCESS_INFORMATION process = Start(arguments, currentFolder, DEBUG_ONLY_THIS_PROCESS);
    LibrariesOfRun run;
    for (bool running = true; running;) {
        DEBUG_EVENT event{};
        // The minute counts from the last event, not from the start.
        if (!WaitForDebugEvent(&event, 60000)) {
            TerminateProcess(process.hProcess, 99);
            throw std::runtime_error("the program neither ended nor loaded anything within a minute");
        }
        DWORD answer = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            // Closed so this debugger does not keep the executable's file open.
            if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            // One entry per load event, in load order; a library loaded twice appears twice.
            run.libraries.push_back(LibraryName(event.u.LoadDll));
            break;
        // Exceptions other than breakpoints go back unhandled, so the program's own handlers see
        // them as they would without a debugger.
        case EXCEPTION_DEBUG_EVENT:
            // The system's first breakpoint is the debugger's; any other is the program's own.
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) answer = DBG_EXCEPTION_NOT_HANDLED;
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            run.exitCode = event.u.ExitProcess.dwExitCode;
            running = false;
            break;
        }
        // Each event, the exit one included, leaves the program suspended until it is continued.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return run;
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    // A length of 0 means the variable is unset or empty; 1024 or more is the size needed, meaning
    // the value did not fit.
    if (length == 0 || length >= 1024) throw std::runtime_error("missing environment variable: run the tests through ctest");
    return value;
}

std::wstring QuorvelPath() { return Environment(L"QUORVEL_EXE"); }

DWORD LaunchEndedWhen(const std::wstring& arguments, const std::wstring& currentFolder,
                      const std::function<bool()>& seen, DWORD endedCode) {
    const PROCESS_INFORMATION process = Start(arguments, currentFolder);
    const DWORD deadline = GetTickCount() + 60000;
    bool late = false;
    // Polled with no wait, so the check runs as often as it can while the program lives.
    while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        if (seen()) {
            TerminateProcess(process.hProcess, endedCode);
            break;
        }
        // The assignment keeps the lateness so the error is thrown only after the handles are
        // closed.
        if ((late = GetTickCount() > deadline)) {
            TerminateProcess(process.hProcess, 99);
            break;
        }
    }
    // TerminateProcess does not wait for the end, so the exit code is read only once the process
    // is gone.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (late) throw std::runtime_error("the program neither ended nor did what was awaited within a minute");
    return exitCode;
}

// Answers the boxes of a started run until it ends, and keeps its exit code.
RunResult Answered(HANDLE process, DWORD processId) {
    RunResult result;
    std::set<HWND> answered;
    Watch watch{processId, &result, &answered};
    const DWORD deadline = GetTickCount() + 60000;
    // The scan repeats every 25 ms and stops as soon as the process ends.
    while (WaitForSingleObject(process, 25) == WAIT_TIMEOUT) {
        EnumWindows(LookAt, reinterpret_cast<LPARAM>(&watch));
        if (GetTickCount() > deadline) {
            TerminateProcess(process, 99);
            // Waits for the killed process so its exit code reads 99; a process still alive after
            // 5 s reports STILL_ACTIVE.
            WaitForSingleObject(process, 5000);
            break;
        }
    }
    GetExitCodeProcess(process, &result.exitCode);
    return result;
}

RunResult Launch(const std::wstring& arguments, const std::wstring& currentFolder) {
    const PROCESS_INFORMATION process = Start(arguments, currentFolder);
    const RunResult result = Answered(process.hProcess, process.dwProcessId);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}

// LinuxPath giving an empty string is treated as a folder without a Linux path.
RunResult LaunchFromADeletedFolder(const std::wstring& arguments, const std::wstring& folder) {
    const std::string linuxFolder = LinuxPath(folder);
    if (linuxFolder.empty()) throw std::runtime_error("no Linux path for the folder");
    const std::wstring quoted = L"'" + std::wstring(linuxFolder.begin(), linuxFolder.end()) + L"'";
    // The shell enters the folder, removes it, and only if both succeed replaces itself with Wine
    // running the program, which so inherits a deleted current folder; rmdir fails on a non-empty
    // folder and nothing is started.
    const std::wstring script =
        L"cd " + quoted + L" && rmdir " + quoted + L" && exec wine '" + QuorvelPath() + L"'" + arguments;
    const auto programs = [] {
        std::set<DWORD> ids;
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        PROCESSENTRY32W entry{sizeof entry};
        for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
            if (LowerFileName(entry.szExeFile) == L"quorvel.exe") ids.insert(entry.th32ProcessID);
        CloseHandle(snapshot);
        return ids;
    };
    // Taken before the start so an instance already running is never mistaken for the new one.
    const std::set<DWORD> before = programs();
    // Wine starts a Linux program as it is; its process is none of Wine's to wait for.
    std::wstring shell = L"/bin/sh -c \"" + script + L"\"";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, shell.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        throw std::runtime_error("cannot start the shell");
    // Looks for a quorvel.exe process id absent from the first list, every 20 ms for up to 30 s.
    for (const DWORD deadline = GetTickCount() + 30000; GetTickCount() < deadline; Sleep(20)) {
        for (const DWORD id : programs()) {
            if (before.count(id)) continue;
            // Each right is needed by Answered: waiting, reading the exit code and terminating at
            // the deadline.
            const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE,
                                               FALSE, id);
            // A process gone between the snapshot and the open is skipped, and the search goes on.
            if (!process) continue;
            const RunResult result = Answered(process, id);
            CloseHandle(process);
            return result;
        }
    }
    throw std::runtime_error("the program did not start from the deleted folder within 30 s");
}

}  // namespace quorvel::testing
