/*
 * Drives the program under test from outside its process. The constructor starts it with
 * CreateProcessW and finds its main window by class among all top-level windows, then waits for it
 * to show and for the count label to fill. Mouse and key helpers build SendInput events and pause
 * 30 ms after each; pointer events first move the pointer and wait until it arrives. Readers get
 * what the controls show through window messages. WinEventLog keeps accessibility events in a
 * static vector, filled by an out-of-context hook that only runs while Heard pumps this thread's
 * messages.
 */
#include "tests/wine/gui_driver.h"

#include <algorithm>
#include <stdexcept>

#include "tests/wine/launcher.h"
#include "tests/wine/scratch.h"
#include "ui/control_ids.h"

namespace quorvel::testing {
namespace {

// EnumWindows callback: the LPARAM carries the vector to fill, and returning TRUE keeps the
// enumeration going over every top-level window.
BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Keeps only the visible windows of the given process, so hidden ones such as a minimised main
// window are left out.
std::vector<HWND> TopWindowsOf(DWORD processId) {
    std::vector<HWND> all, mine;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&all));
    for (HWND window : all) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window)) mine.push_back(window);
    }
    return mine;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64];
    // Class names longer than 63 characters come back cut short, since the buffer holds 64 with
    // the terminator.
    GetClassNameW(window, name, 64);
    return name;
}

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    Sleep(30);
}

INPUT MouseAt(POINT screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input is scaled to 0..65535 across the primary screen, plus one: on a
    // 1024-pixel-wide screen, x 512 gives 32768 + 1 = 32769.
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    // MOVE is always added, so a button event built here also places the pointer at its point.
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

POINT OnScreen(HWND window, POINT at) {
    ClientToScreen(window, &at);
    return at;
}

// A move lands asynchronously: a button event sent before it arrives could come first.
void MoveTo(POINT screen) {
    Send(MouseAt(screen, 0));
    // Waits up to 2 s for the cursor to report exactly that point; a failed wait is not reported
    // and the caller goes on.
    WaitUntil(
        [&] {
            POINT now;
            GetCursorPos(&now);
            return now.x == screen.x && now.y == screen.y;
        },
        2000);
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Shared by the list box and combo box readers, which differ only in their two messages; an error
// count of -1 skips the loop and gives an empty vector.
std::vector<std::wstring> Items(HWND control, UINT countMessage, UINT textMessage) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(control, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        SendMessageW(control, textMessage, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// Foreground for the system and active on its own thread, which Wine tells a moment
// later: keys are sent only once the window's thread takes them as its own.
bool IsActive(HWND window) {
    if (GetForegroundWindow() != window) return false;
    // The brace initialiser sets cbSize, which GetGUIThreadInfo requires before the call.
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

}  // namespace

RunningProgram::RunningProgram(const std::wstring& startFolder, int showCommand, Wait wait) {
    // Only the quoted path, so the program starts with no arguments and a path with spaces stays
    // one token.
    std::wstring commandLine = L"\"" + QuorvelPath() + L"\"";
    STARTUPINFOW startup{sizeof startup};
    // Without STARTF_USESHOWWINDOW the program gets the default show state.
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, startFolder.c_str(),
                        &startup, &process_))
        throw std::runtime_error("cannot start the program");
    // The result is ignored; the polling below waits for the window itself.
    WaitForInputIdle(process_.hProcess, 10000);
    // The main window exists, shown or not, once the program waits for input.
    WaitUntil([&] {
        std::vector<HWND> all;
        EnumWindows(Collect, reinterpret_cast<LPARAM>(&all));
        for (HWND window : all) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // All windows are searched, not only visible ones, because a minimised start leaves
            // the main window hidden; if several match, the last one wins.
            if (owner == process_.dwProcessId && ClassOf(window) == L"TForm1") main_ = window;
        }
        return main_ != nullptr;
    });
    if (!main_) throw std::runtime_error("no main window");
    // Shown, with its lists filled, unless the launcher asked for it minimised.
    if (showCommand != SW_SHOWMINNOACTIVE) WaitUntil([&] { return IsWindowVisible(main_) != FALSE; });
    // The label stays empty until the first list is made; this waits up to 60 s, and its result is
    // not checked.
    if (wait == Wait::ForTheList) WaitUntil([&] { return !TextOf(GetDlgItem(main_, kIdCountLabel)).empty(); }, 60000);
}

RunningProgram::~RunningProgram() {
    // Only a process still running is ended, with exit code 99, and given 5 s to finish before its
    // handles close.
    if (Running()) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}

HWND RunningProgram::WaitForWindow(const wchar_t* className, DWORD timeout) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            // Rescanned on each poll; with a timeout of 0 WaitUntil still checks once, so callers
            // use that as a one-shot "is it there now".
            for (HWND window : TopWindowsOf(process_.dwProcessId))
                if (ClassOf(window) == className) found = window;
            return found != nullptr;
        },
        timeout);
    return found;
}

std::vector<HWND> RunningProgram::UnownedWindows() const {
    std::vector<HWND> unowned;
    for (HWND window : TopWindowsOf(process_.dwProcessId))
        if (!GetWindow(window, GW_OWNER) && !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
            unowned.push_back(window);
    return unowned;
}

// A zero wait that times out means the process handle is not yet signalled.
bool RunningProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD RunningProgram::WaitForExit(DWORD timeout) {
    // STILL_ACTIVE comes back when the process does not end in time; otherwise its exit code.
    if (WaitForSingleObject(process_.hProcess, timeout) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout) {
    // The condition is tested before the clock, so one already true returns true even with timeout
    // 0; polls run every 20 ms.
    const DWORD end = GetTickCount() + timeout;
    while (!condition()) {
        if (GetTickCount() > end) return false;
        Sleep(20);
    }
    return true;
}

void Click(HWND window, POINT at) {
    // The release carries no move, so it lands where MouseDown put the pointer.
    MouseDown(window, at);
    MouseUp();
}

void DoubleClick(HWND window, POINT at) {
    const POINT screen = OnScreen(window, at);
    MoveTo(screen);
    // All four events go in one SendInput call, arriving back to back within the double-click time
    // instead of 30 ms apart as Send would space them.
    INPUT clicks[] = {MouseAt(screen, MOUSEEVENTF_LEFTDOWN), MouseAt(screen, MOUSEEVENTF_LEFTUP),
                      MouseAt(screen, MOUSEEVENTF_LEFTDOWN), MouseAt(screen, MOUSEEVENTF_LEFTUP)};
    SendInput(4, clicks, sizeof(INPUT));
    Sleep(100);
}

void RightClick(HWND window, POINT at) {
    const POINT screen = OnScreen(window, at);
    MoveTo(screen);
    Send(MouseAt(screen, MOUSEEVENTF_RIGHTDOWN));
    Send(MouseAt(screen, MOUSEEVENTF_RIGHTUP));
}

void MouseDown(HWND window, POINT at) {
    const POINT screen = OnScreen(window, at);
    MoveTo(screen);
    Send(MouseAt(screen, MOUSEEVENTF_LEFTDOWN));
}

// Released where the pointer is: no move goes with it.
void MouseUp() {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(input);
}

void MouseUp(HWND window, POINT at) {
    const POINT screen = OnScreen(window, at);
    MoveTo(screen);
    Send(MouseAt(screen, MOUSEEVENTF_LEFTUP));
}

void Wheel(HWND window, POINT at, int delta) {
    const POINT screen = OnScreen(window, at);
    MoveTo(screen);
    INPUT input = MouseAt(screen, MOUSEEVENTF_WHEEL);
    // Negative deltas keep their bits through the cast, so -WHEEL_DELTA turns the wheel one notch
    // toward the user.
    input.mi.mouseData = static_cast<DWORD>(delta);
    Send(input);
}

void PressKey(WORD key) { PressKeys({}, key); }

// Held keys go down in order, the key is pressed and released, then the held keys go up in the
// same order.
void PressKeys(std::initializer_list<WORD> held, WORD key) {
    for (WORD k : held) Send(Key(k, false));
    Send(Key(key, false));
    Send(Key(key, true));
    for (WORD k : held) Send(Key(k, true));
}

void TypeText(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the character rides in wScan, independent of the keyboard layout;
        // each UTF-16 unit is sent on its own.
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        Send(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        Send(input);
    }
}

void Activate(HWND window) {
    SetForegroundWindow(window);
    if (WaitUntil([&] { return IsActive(window); }, 1000)) return;
    // Wine may refuse another program the foreground: a person would click the title bar.
    RECT outer;
    GetWindowRect(window, &outer);
    // Middle of the title bar: with outer.top 100 and a caption of 18, y is 100 + 9 + 2 = 111.
    const POINT caption{(outer.left + outer.right) / 2, outer.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    MoveTo(caption);
    Send(MouseAt(caption, MOUSEEVENTF_LEFTDOWN));
    Send(MouseAt(caption, MOUSEEVENTF_LEFTUP));
    WaitUntil([&] { return IsActive(window); }, 3000);
}

POINT Centre(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

std::wstring TextOf(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One extra for the terminator, then cut to the count returned: "abc" gives length 3, a buffer
    // of 4, and a result of 3.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::vector<std::wstring> ListItems(HWND listBox) { return Items(listBox, LB_GETCOUNT, LB_GETTEXT); }

POINT ListItemCentre(HWND listBox, int index) {
    RECT item{};
    SendMessageW(listBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    // In the list box's client coordinates, as the click helpers expect; an index without a rect
    // leaves it zero and gives (0,0).
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

std::vector<std::wstring> ComboItems(HWND comboBox) { return Items(comboBox, CB_GETCOUNT, CB_GETLBTEXT); }

int ComboSelection(HWND comboBox) { return static_cast<int>(SendMessageW(comboBox, CB_GETCURSEL, 0, 0)); }

int ListSelection(HWND listBox) { return static_cast<int>(SendMessageW(listBox, LB_GETCURSEL, 0, 0)); }

HWND FocusOf(DWORD threadId) {
    GUITHREADINFO info{sizeof info};
    // If the call fails, the zeroed struct gives a null focus.
    GetGUIThreadInfo(threadId, &info);
    return info.hwndFocus;
}

SIZE ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

int DarkPixels(HWND window) {
    const SIZE size = ClientSize(window);
    const HDC screen = GetDC(window);
    // The client area is copied into a memory bitmap, then read as 32-bit pixels; the negative
    // height makes the rows top-down.
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
    SelectObject(copy, old);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB};
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    GetDIBits(copy, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](RGBQUAD p) {
        // Dark means a channel sum below 240: (70,80,85) sums to 235 and counts, (80,80,80) sums
        // to 240 and does not.
        return p.rgbRed + p.rgbGreen + p.rgbBlue < 3 * 80;
    }));
}

std::string PanelText(HWND panel) {
    std::wstring text;
    for (wchar_t c : TextOf(panel)) {
        // Every LF is dropped and one added after each CR, so "a\rb" and "a\r\nb" both become
        // "a\r\nb".
        if (c == L'\n') continue;
        text += c;
        if (c == L'\r') text += L'\n';
    }
    return Ansi(text);
}

// One vector for every log, since the static Hear has no context; each constructor empties it.
std::vector<WinEvent> WinEventLog::heard_;

WinEventLog::WinEventLog(DWORD processId)
    : hook_(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Hear, processId, 0, WINEVENT_OUTOFCONTEXT)) {
    if (!hook_) throw std::runtime_error("cannot hook the accessibility events");
    heard_.clear();
}

WinEventLog::~WinEventLog() { UnhookWinEvent(hook_); }

void CALLBACK WinEventLog::Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    heard_.push_back({event, window, object});
}

void WinEventLog::Clear() {
    // Pumping first makes events already sent land before the clear, not after it.
    Heard();
    heard_.clear();
}

bool WinEventLog::WaitFor(WinEvent event, DWORD timeout) {
    return WaitUntil(
        [&] {
            // Each poll pumps for about 200 ms, so WaitFor checks roughly every 220 ms.
            const std::vector<WinEvent> heard = Heard();
            return std::find(heard.begin(), heard.end(), event) != heard.end();
        },
        timeout);
}

std::vector<WinEvent> WinEventLog::Heard() {
    // The events come as messages to this thread; those sent before now are in its queue
    // after a short while.
    const DWORD end = GetTickCount() + 200;
    // The do-while pumps at least once even if the 200 ms has already passed.
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    } while (GetTickCount() < end);
    return heard_;
}

}  // namespace quorvel::testing
