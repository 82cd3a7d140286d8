#pragma once
// Drives the real program's windows as a person would: real mouse and key input through
// SendInput, and reads back what a person sees through the controls themselves.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {

// The program started without arguments, its main window shown.
class RunningProgram {
public:
    enum class Wait { ForTheList, ForTheWindow };
    // showCommand < 0: started the way a plain double click starts it. Unless told to wait
    // only for the window, it also waits for the first list, which fills in after.
    explicit RunningProgram(const std::wstring& startFolder, int showCommand = -1, Wait wait = Wait::ForTheList);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    HWND Main() const { return main_; }
    HWND Application() const { return GetWindow(main_, GW_OWNER); }
    HWND Control(int id) const { return GetDlgItem(main_, id); }
    DWORD ThreadId() const { return GetWindowThreadProcessId(main_, nullptr); }
    HANDLE Process() const { return process_.hProcess; }
    // A visible top-level window of the program of that class, once it appears.
    HWND WaitForWindow(const wchar_t* className, DWORD timeout = 10000) const;
    // Its visible top-level windows that are not owned: what gets a taskbar entry.
    std::vector<HWND> UnownedWindows() const;
    bool Running() const;
    DWORD WaitForExit(DWORD timeout = 10000);

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout = 10000);

// Input, at a point of a window's client area.
void Click(HWND window, POINT at);
void RightClick(HWND window, POINT at);
void DoubleClick(HWND window, POINT at);
void MouseDown(HWND window, POINT at);
void MouseUp();
// Moves there with the button held, then releases it there.
void MouseUp(HWND window, POINT at);
// The wheel turned by delta (WHEEL_DELTA a notch, away from the user) with the pointer there.
void Wheel(HWND window, POINT at, int delta);
void PressKey(WORD key);
void PressKeys(std::initializer_list<WORD> held, WORD key);
void TypeText(const std::wstring& text);
// Brings the window to the front, so that keys go to it.
void Activate(HWND window);

POINT Centre(HWND window);
std::wstring TextOf(HWND window);
std::vector<std::wstring> ListItems(HWND listBox);
POINT ListItemCentre(HWND listBox, int index);
std::vector<std::wstring> ComboItems(HWND comboBox);
int ComboSelection(HWND comboBox);
int ListSelection(HWND listBox);
HWND FocusOf(DWORD threadId);
SIZE ClientSize(HWND window);
// The rich edit's text with each line ended by CR LF, in the ANSI code page.
std::string PanelText(HWND panel);
// How many pixels of the window's client area on screen are as dark as text: what it
// shows besides its text, such as a line telling how far some work got.
int DarkPixels(HWND window);

// The accessibility events of one process, as a screen reader hears them: out of its
// context, on this thread, while it waits for them. One log at a time: the system's call
// carries nothing that would tell two apart.
struct WinEvent {
    DWORD event;
    HWND window;
    LONG object;
    bool operator==(const WinEvent&) const = default;
};
class WinEventLog {
public:
    explicit WinEventLog(DWORD processId);
    ~WinEventLog();
    WinEventLog(const WinEventLog&) = delete;
    WinEventLog& operator=(const WinEventLog&) = delete;

    // Forgets what was heard so far, once the events already sent have arrived.
    void Clear();
    // Waits until the event is heard; false when it is not within the timeout.
    bool WaitFor(WinEvent event, DWORD timeout = 3000);
    // What was heard, once the events already sent have arrived.
    std::vector<WinEvent> Heard();

private:
    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD);
    static std::vector<WinEvent> heard_;
    HWINEVENTHOOK hook_;
};

}  // namespace quorvel::testing
