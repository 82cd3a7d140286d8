// The real program's windows, driven as a person drives them: clicks and keys through
// SendInput, and what a person would see read back from the controls.

#include <gtest/gtest.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <functional>

#include "tests/wine/gui_driver.h"
#include "tests/wine/held_clipboard.h"
#include "tests/wine/launcher.h"
#include "tests/wine/scratch.h"
#include "ui/control_ids.h"
#include "ui/help_text.h"

namespace quorvel {
namespace {

using namespace testing;

const std::wstring kTitle = L"Quorvel  ver 1.0";

// The text height of the main window's font, 8-point "MS Sans Serif", on this system.
int WindowFontHeight() {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
    return text;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        start = scratch.Folder(L"Start");
        scratch.File(L"Start\\a.txt", "1");
        scratch.File(L"Start\\B.txt", std::string(22, 'b'));
        sub = scratch.Folder(L"Start\\Sub");
        scratch.File(L"Start\\Sub\\s.txt", "333");
    }
    std::string StartList(bool sizes) const { return ExpectedList(start, {{"a.txt", 1}, {"B.txt", 22}}, sizes); }
    std::string SubList() const { return ExpectedList(sub, {{"s.txt", 3}}, true); }
    static HWND Panel(const RunningProgram& p) { return p.Control(kIdListPanel); }
    // A folder with files enough for a list longer than the panel: "file 10.txt" of 10
    // bytes and on; gives them in their listed order.
    std::vector<ListedFile> FillFolder(const std::wstring& folder, int files) const {
        scratch.Folder(folder);
        std::vector<ListedFile> listed;
        for (int size = 10; size < 10 + files; ++size) {
            const std::string name = "file " + std::to_string(size) + ".txt";
            scratch.File(folder + L"\\" + std::wstring(name.begin(), name.end()), std::string(size, 'x'));
            listed.push_back({name, static_cast<std::uint64_t>(size)});
        }
        return listed;
    }
    static std::wstring Count(const RunningProgram& p) { return TextOf(p.Control(kIdCountLabel)); }
    static void ClickButton(const RunningProgram& p, int id) { Click(p.Control(id), Centre(p.Control(id))); }

    ScratchFolder scratch;
    std::wstring start, sub;
};

// The panel as the edit control's messages tell it.
LRESULT FirstLine(HWND panel) { return SendMessageW(panel, EM_GETFIRSTVISIBLELINE, 0, 0); }

std::pair<std::size_t, std::size_t> Selection(HWND panel) {
    DWORD first = 0, end = 0;
    SendMessageW(panel, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
    return {first, end};
}

// Where the cell of the character at that offset begins.
POINT CellStart(HWND panel, std::size_t offset) {
    const LRESULT position = SendMessageW(panel, EM_POSFROMCHAR, offset, 0);
    return {static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
}

int LineHeight(HWND panel) { return CellStart(panel, PanelText(panel).find("\r\n") + 2).y - CellStart(panel, 0).y; }

// Half a line down from where a character's cell begins, a pixel to its right: a click
// there puts the caret before the character.
POINT At(HWND panel, std::size_t offset) {
    const POINT cell = CellStart(panel, offset);
    return {cell.x + 1, cell.y + LineHeight(panel) / 2};
}

// Where a line of the text begins.
std::size_t LineStart(const std::string& text, std::size_t line) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < line; ++i) at = text.find("\r\n", at) + 2;
    return at;
}

TEST_F(MainWindow, OpensWithTheStartFolderListedWithSizes) {
    RunningProgram program(start);
    const HWND main = program.Main();
    EXPECT_EQ(TextOf(main), kTitle);
    // Laid out for a window font 13 pixels high, scaled with the font's real height.
    const int textHeight = WindowFontHeight();
    const SIZE client = ClientSize(main);
    EXPECT_EQ(client.cx, MulDiv(610, textHeight, 13));
    EXPECT_EQ(client.cy, MulDiv(403, textHeight, 13));
    EXPECT_EQ(Count(program), L"Всего 2 файла(ов)");
    EXPECT_EQ(PanelText(Panel(program)), StartList(true));
    EXPECT_EQ(SendMessageW(program.Control(kIdSizeBox), BM_GETCHECK, 0, 0), BST_CHECKED);

    const std::vector<std::wstring> folders = ListItems(program.Control(kIdFolderView));
    ASSERT_GE(folders.size(), 3u);
    EXPECT_EQ(folders[folders.size() - 2], L"Start");
    EXPECT_EQ(folders.back(), L"Sub");
    EXPECT_EQ(ListSelection(program.Control(kIdFolderView)), static_cast<int>(folders.size()) - 2);
    const HWND drives = program.Control(kIdDriveList);
    RECT closed;
    GetWindowRect(drives, &closed);
    EXPECT_EQ(closed.bottom - closed.top, MulDiv(19, textHeight, 13)) << "the drive list's closed field";
    ASSERT_GE(ComboSelection(drives), 0);
    EXPECT_EQ(ComboItems(drives)[ComboSelection(drives)].substr(0, 2), Lower(start.substr(0, 2)));
    for (const std::wstring& drive : ComboItems(drives)) EXPECT_EQ(drive, Lower(drive));

    // Centred on the desktop by its outer size; one taskbar entry, named by the title.
    RECT outer;
    GetWindowRect(main, &outer);
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - (outer.right - outer.left)) / 2, 1);
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - (outer.bottom - outer.top)) / 2, 1);
    const std::vector<HWND> entries = program.UnownedWindows();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(TextOf(entries[0]), kTitle);
    EXPECT_EQ(program.Application(), entries[0]);
    EXPECT_EQ(FocusOf(program.ThreadId()), program.Control(kIdFolderView));
}

TEST_F(MainWindow, OpensASubfolderByDoubleClickAndTheParentByEnter) {
    RunningProgram program(start);
    const HWND folders = program.Control(kIdFolderView);
    const int subIndex = static_cast<int>(ListItems(folders).size()) - 1;
    DoubleClick(folders, ListItemCentre(folders, subIndex));
    EXPECT_TRUE(WaitUntil([&] { return PanelText(Panel(program)) == SubList(); })) << PanelText(Panel(program));
    EXPECT_EQ(Count(program), L"Всего 1 файла(ов)");
    EXPECT_EQ(ListItems(folders).back(), L"Sub");

    Activate(program.Main());
    PressKey(VK_UP);  // to Start, the level above
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return PanelText(Panel(program)) == StartList(true); }));
    EXPECT_EQ(Count(program), L"Всего 2 файла(ов)");
}

// A list past the 65,535 lines of a 16-bit scroll position: the bar's thumb dragged to
// the bottom shows the last line; the next folder's list then replaces it whole. The
// fixtures make the folder: its start folder holds it and one small file.
TEST(LongList, ScrollsToItsLastLineAndGivesWayToASmallOne) {
    constexpr int kFiles = 70000;
    const std::wstring top = Environment(L"QUORVEL_LONG_FOLDER"), many = top + L"\\Many";
    std::vector<ListedFile> files;
    for (int i = 0; i < kFiles; ++i) files.push_back({"file " + std::to_string(100000 + i) + ".txt", 0});
    RunningProgram program(top);
    const HWND folders = program.Control(kIdFolderView), panel = program.Control(kIdListPanel);
    const auto open = [&](const std::wstring& entry) {
        const std::vector<std::wstring> entries = ListItems(folders);
        const auto at = std::find(entries.begin(), entries.end(), entry);
        ASSERT_NE(at, entries.end()) << Ansi(entry);
        DoubleClick(folders, ListItemCentre(folders, static_cast<int>(at - entries.begin())));
    };
    open(L"Many");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(program.Control(kIdCountLabel)) == L"Всего 70000 файла(ов)"; }, 60000));
    const std::string list = ExpectedList(many, files, true);
    EXPECT_EQ(PanelText(panel), list);
    EXPECT_EQ(SendMessageW(panel, EM_GETLINECOUNT, 0, 0), kFiles + 2);

    // The thumb starts right under the bar's top arrow; dragged a little past the bar's
    // bottom (not so far that it snaps back), it shows the end of the list.
    const SIZE client = ClientSize(panel);
    const int barX = client.cx + GetSystemMetrics(SM_CXVSCROLL) / 2;
    MouseDown(panel, {barX, GetSystemMetrics(SM_CYVSCROLL) + 3});
    MouseUp(panel, {barX, client.cy + 8});
    const LRESULT lastLine = static_cast<LRESULT>(list.rfind("file "));
    const auto lastLineTop = [&] { return static_cast<SHORT>(HIWORD(SendMessageW(panel, EM_POSFROMCHAR, lastLine, 0))); };
    EXPECT_TRUE(WaitUntil([&] { return lastLineTop() >= 0 && lastLineTop() < client.cy; }, 5000))
        << "first line in view: " << SendMessageW(panel, EM_GETFIRSTVISIBLELINE, 0, 0);
    const LRESULT bottom = SendMessageW(panel, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(bottom, 65535);

    // The wheel turned away from the user scrolls up by the system's lines a notch.
    UINT wheelLines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &wheelLines, 0);
    Wheel(panel, Centre(panel), WHEEL_DELTA);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(panel, EM_GETFIRSTVISIBLELINE, 0, 0) == bottom - LRESULT(wheelLines); },
                          3000));
    // The header is longer than the panel is wide: the other bar moves the text sideways.
    const auto headerLeft = [&] { return static_cast<SHORT>(LOWORD(SendMessageW(panel, EM_POSFROMCHAR, 0, 0))); };
    const SHORT left = headerLeft();
    SendMessageW(panel, WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_LT(headerLeft(), left);

    // The level above: its list replaces the long one exactly.
    const std::vector<std::wstring> levels = ListItems(folders);
    open(levels[levels.size() - 2]);
    EXPECT_TRUE(WaitUntil([&] { return PanelText(panel) == ExpectedList(top, {{"small.txt", 1}}, true); }, 20000))
        << PanelText(panel).size();
    EXPECT_EQ(TextOf(program.Control(kIdCountLabel)), L"Всего 1 файла(ов)");
    EXPECT_EQ(SendMessageW(panel, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(panel, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

std::wstring Wide(const std::string& ansi) {
    std::wstring wide(ansi.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

// COM on the test's thread, as an accessibility client has it.
struct ComScope {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope() {
        if (SUCCEEDED(started)) CoUninitialize();
    }
};

// The object a window gives accessibility clients for its client area.
Microsoft::WRL::ComPtr<IAccessible> AccessibleOf(HWND window) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(object.GetAddressOf())),
              S_OK);
    return object;
}

VARIANT Self() {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A text the object tells of itself; "(none)" when it tells none.
std::wstring AccessibleText(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*)) {
    BSTR answer = nullptr;
    EXPECT_EQ((object->*ask)(Self(), &answer), S_OK);
    std::wstring result = answer ? std::wstring(answer, SysStringLen(answer)) : L"(none)";
    SysFreeString(answer);
    return result;
}

// The window's long work, on the folder of 300,000 files that the fixtures make, started as
// the program's current folder: the window shows at once and its list fills in after.
class LongWork : public ::testing::Test {
protected:
    static constexpr int kFiles = 300000;
    const std::wstring many = Environment(L"QUORVEL_LONG_FOLDER") + L"\\Huge";
    static HWND Panel(const RunningProgram& p) { return p.Control(kIdListPanel); }
    static LRESULT TextLength(HWND panel) { return SendMessageW(panel, WM_GETTEXTLENGTH, 0, 0); }
    static bool Listed(const RunningProgram& p) {
        return TextOf(p.Control(kIdCountLabel)) == L"Всего " + std::to_wstring(kFiles) + L" файла(ов)";
    }
    std::string SizedList() const {
        std::vector<ListedFile> files;
        for (int i = 0; i < kFiles; ++i) files.push_back({"file " + std::to_string(100000 + i) + ".txt", 0});
        return ExpectedList(many, files, true);  // the names sort as their numbers
    }
};

TEST_F(LongWork, WindowShowsAtOnceAndTellsHowFarTheListGot) {
    RunningProgram program(many, -1, RunningProgram::Wait::ForTheWindow);
    const HWND panel = Panel(program);
    EXPECT_EQ(TextLength(panel), 0) << "shown before the list is made";
    EXPECT_EQ(ListItems(program.Control(kIdFolderView)).back(), L"Huge") << "the folder view is filled";
    EXPECT_GE(ComboSelection(program.Control(kIdDriveList)), 0) << "the drive list is filled";
    EXPECT_TRUE(WaitUntil([&] { return TextLength(panel) == 0 && DarkPixels(panel) > 20; }, 20000))
        << "a line in the panel tells how far the work got";
    ASSERT_TRUE(WaitUntil([&] { return Listed(program); }, 60000));
    EXPECT_EQ(PanelText(panel), SizedList());
    EXPECT_EQ(SendMessageW(panel, EM_GETLINECOUNT, 0, 0), kFiles + 2);
}

// The folder view acts while the list is made: the level above, opened meanwhile, ends
// with its own list and count, exactly as if the long list had been shown in between.
TEST_F(LongWork, FolderOpenedDuringARebuildReplacesIt) {
    RunningProgram program(many, -1, RunningProgram::Wait::ForTheWindow);
    const HWND panel = Panel(program), folders = program.Control(kIdFolderView);
    const std::wstring parent = many.substr(0, many.rfind(L'\\'));
    Activate(program.Main());
    ASSERT_EQ(FocusOf(program.ThreadId()), folders);
    PressKey(VK_UP);  // the level above
    PressKey(VK_RETURN);
    ASSERT_FALSE(Listed(program)) << "the keys came while the list was made";
    const std::string parentList = ExpectedList(parent, {{"small.txt", 1}}, true);
    ASSERT_TRUE(WaitUntil([&] { return PanelText(panel) == parentList; }, 20000)) << PanelText(panel).size();
    EXPECT_EQ(TextOf(program.Control(kIdCountLabel)), L"Всего 1 файла(ов)");
    const std::vector<std::wstring> entries = ListItems(folders);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(std::vector<std::wstring>(entries.end() - 2, entries.end()), (std::vector<std::wstring>{L"Huge", L"Many"}));
    Sleep(1000);  // the long list, called off, never comes after
    EXPECT_EQ(PanelText(panel), parentList);
    EXPECT_EQ(TextOf(program.Control(kIdCountLabel)), L"Всего 1 файла(ов)");
}

// Tab moves the focus on while the list is made, and the size box acts at once: clicked
// twice, the box and the list end as they started. The panel, with no list yet, takes no
// click and no key but Tab.
TEST_F(LongWork, TabAndTheSizeBoxActDuringARebuildAndThePanelWaits) {
    RunningProgram program(many, -1, RunningProgram::Wait::ForTheWindow);
    const HWND panel = Panel(program), box = program.Control(kIdSizeBox);
    Activate(program.Main());
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(program.ThreadId()) == box; }, 3000)) << "Tab moved the focus on";
    Click(box, {8, ClientSize(box).cy / 2});
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }, 3000));
    Click(box, {8, ClientSize(box).cy / 2});
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 3000));
    Click(panel, {40, 40});
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(program.ThreadId()) == panel; }, 3000)) << "Tab reaches the panel";
    PressKeys({VK_SHIFT}, VK_END);
    ASSERT_FALSE(Listed(program)) << "the input came while the list was made";
    ASSERT_TRUE(WaitUntil([&] { return Listed(program); }, 60000));
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(PanelText(panel), SizedList());
    EXPECT_EQ(SendMessageW(panel, EM_GETSEL, 0, 0), 0) << "no caret moved, nothing selected";
}

// A screen reader hears that a list is being made, and how far it got, from the panel's
// value: told again at most once a second, so that it is not a stream.
TEST_F(LongWork, PanelValueTellsHowFarTheListGot) {
    const ComScope com;
    RunningProgram program(many, -1, RunningProgram::Wait::ForTheWindow);
    const HWND panel = Panel(program);
    WinEventLog events(GetProcessId(program.Process()));
    const DWORD started = GetTickCount();
    const Microsoft::WRL::ComPtr<IAccessible> object = AccessibleOf(panel);
    ASSERT_TRUE(object);
    const auto value = [&] { return AccessibleText(object.Get(), &IAccessible::get_accValue); };
    std::wstring progress;
    ASSERT_TRUE(WaitUntil([&] { return TextLength(panel) == 0 && (progress = value()) != L""; }, 20000))
        << "a line tells how far the work got";
    EXPECT_TRUE(progress.starts_with(L"Открытие папки") || progress.starts_with(L"Чтение папки") ||
                progress.starts_with(L"Сортировка") ||
                progress.starts_with(L"Чтение размеров") || progress.starts_with(L"Составление"))
        << std::string(progress.begin(), progress.end()).size();
    ASSERT_TRUE(WaitUntil([&] { return Listed(program); }, 60000));
    const DWORD seconds = (GetTickCount() - started) / 1000 + 1;
    EXPECT_EQ(value(), Wide(SizedList().substr(0, SizedList().find("\r\n")))) << "the caret's line once it is shown";
    const std::vector<WinEvent> heard = events.Heard();
    const auto told = std::count(heard.begin(), heard.end(), WinEvent{EVENT_OBJECT_VALUECHANGE, panel, OBJID_CLIENT});
    EXPECT_GE(told, 2) << "the progress and the list";
    // Once a second at most for the progress, once for its end and once for the list.
    EXPECT_LE(told, static_cast<long>(seconds) + 2) << seconds << " s";
}

// Saving a large list: the dialog comes at once, one level above the listed folder (which
// the system would read whole first), with the folder in the name it offers, so that Enter
// saves where the plain dialog would have; a close during a save over that file waits for
// the file to be whole.
TEST_F(LongWork, SaveDialogComesAtOnceAndEnterSavesIntoTheListedFolder) {
    const std::wstring saved = many + L"\\FileList.txt";
    struct Removed {
        const std::wstring& path;
        ~Removed() { DeleteFileW(path.c_str()); }  // the folder keeps its 300,000 files for the others
    } removed{saved};
    RunningProgram program(many);
    ASSERT_TRUE(WaitUntil([&] { return Listed(program); }, 60000));
    const HWND save = program.Control(kIdSaveButton);
    Click(save, Centre(save));
    const HWND dialog = program.WaitForWindow(L"#32770", 10000);
    ASSERT_NE(dialog, nullptr) << "the dialog shows without reading the listed folder";
    EXPECT_EQ(TextOf(FocusOf(program.ThreadId())), L"Huge\\FileList.txt");
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return ReadBytes(saved) == SizedList(); }, 60000));
    ASSERT_TRUE(WaitUntil([&] { return program.WaitForWindow(L"#32770", 0) == nullptr; }));

    // Again over the file, without the sizes, and the window closed at once.
    const HWND box = program.Control(kIdSizeBox);
    Click(box, {8, ClientSize(box).cy / 2});
    ASSERT_TRUE(WaitUntil([&] { return Listed(program) && PanelText(Panel(program)).size() < SizedList().size(); }, 60000));
    const std::string unsized = PanelText(Panel(program));
    Click(save, Centre(save));
    ASSERT_NE(program.WaitForWindow(L"#32770", 10000), nullptr);
    EXPECT_EQ(TextOf(FocusOf(program.ThreadId())), L"Huge\\FileList.txt") << "the path chosen last, still in the level above";
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return program.WaitForWindow(L"#32770", 0) == nullptr; }));
    PostMessageW(program.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(60000), 0u);
    EXPECT_EQ(ReadBytes(saved), unsized) << "the whole list, never part of it";

    // The next run opens its dialog in its own folder, not in the large one the system
    // remembers from this run.
    RunningProgram next(many.substr(0, many.rfind(L'\\')));
    const HWND nextSave = next.Control(kIdSaveButton);
    Click(nextSave, Centre(nextSave));
    ASSERT_NE(next.WaitForWindow(L"#32770", 10000), nullptr);
    EXPECT_EQ(TextOf(FocusOf(next.ThreadId())), L"FileList.txt");
    PressKey(VK_ESCAPE);
}

// A close while the list is made is obeyed: the program ends with exit code 0 and leaves
// nothing behind.
TEST_F(LongWork, CloseDuringARebuildEndsTheProgram) {
    RunningProgram program(many, -1, RunningProgram::Wait::ForTheWindow);
    ASSERT_EQ(TextLength(Panel(program)), 0);
    const HWND exit = program.Control(kIdExitButton);
    Click(exit, Centre(exit));
    EXPECT_EQ(program.WaitForExit(20000), 0u);
    int entries = 0;
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((many + L"\\*").c_str(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do ++entries;
    while (FindNextFileW(find, &found));
    FindClose(find);
    EXPECT_EQ(entries, kFiles + 2) << "the files, . and ..";
}

// What a read-only text field lets a user do: select with the mouse and the keys, and copy
// the selection in the same form as the Copy button.
TEST_F(MainWindow, PanelSelectionIsCopiedAsTheListsBytes) {
    RunningProgram program(start);
    const HWND panel = Panel(program);
    const std::string list = StartList(true);
    const std::size_t line1 = LineStart(list, 1), line2 = LineStart(list, 2);
    const auto at = [&](std::size_t offset) { return At(panel, offset); };
    const auto copied = [&](std::initializer_list<WORD> keys, WORD key) {
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
        PressKeys(keys, key);
        WaitUntil([] { return !ClipboardBytes().empty(); }, 3000);
        return ClipboardBytes();
    };
    const auto selection = [&] { return Selection(panel); };

    // Dragged from the start of the first file's line to after the second file's name.
    MouseDown(panel, at(line1));
    MouseUp(panel, at(line2 + 5));
    EXPECT_EQ(FocusOf(program.ThreadId()), panel);
    EXPECT_EQ(selection(), std::make_pair(line1, line2 + 5));
    EXPECT_EQ(copied({VK_CONTROL}, 'C'), list.substr(line1, line2 + 5 - line1) + '\0');

    // From a click at a line's start, Shift with the arrows and End.
    Click(panel, at(line1));
    PressKeys({VK_SHIFT}, VK_DOWN);
    PressKeys({VK_SHIFT}, VK_END);
    EXPECT_EQ(copied({VK_CONTROL}, VK_INSERT), list.substr(line1, list.size() - 2 - line1) + '\0');

    // A double click takes the word under the pointer; Ctrl+A everything.
    DoubleClick(panel, at(line2 + 2));
    EXPECT_TRUE(WaitUntil([&] { return selection() == std::make_pair(line2, line2 + 5); }, 3000));
    EXPECT_EQ(copied({VK_CONTROL}, 'C'), "B.txt" + std::string(1, '\0'));
    PressKeys({VK_CONTROL}, 'A');
    EXPECT_EQ(copied({VK_CONTROL}, 'C'), list + '\0');
    EXPECT_EQ(PanelText(panel), list) << "read-only: the keys changed nothing";
}

// A caret already in view, and Ctrl+A, leave the reading place as it is.
TEST_F(MainWindow, PanelViewStaysForACaretInViewAndForCtrlA) {
    const std::vector<ListedFile> files = FillFolder(L"Many", 80);
    RunningProgram program(scratch / L"Many");
    const HWND panel = Panel(program);
    const std::string list = ExpectedList(scratch / L"Many", files, true);
    ASSERT_EQ(PanelText(panel), list);
    Click(panel, At(panel, LineStart(list, 1)));
    PressKey(VK_NEXT);
    ASSERT_TRUE(WaitUntil([&] { return FirstLine(panel) > 0; }, 3000));
    const LRESULT first = FirstLine(panel);
    const int left = CellStart(panel, 0).x;  // the horizontal position

    // A file line is 45 characters; the caret after them fits in the panel at this size.
    const std::size_t line = static_cast<std::size_t>(first) + 2;
    const std::size_t start = LineStart(list, line), end = LineStart(list, line + 1) - 2;
    ASSERT_EQ(end - start, 45u);
    UINT caretWidth = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &caretWidth, 0);
    ASSERT_LE(CellStart(panel, end).x + static_cast<int>(caretWidth), ClientSize(panel).cx);
    const auto caretAtTheEnd = [&](std::size_t anchor, const char* how) {
        EXPECT_TRUE(WaitUntil([&] { return Selection(panel) == std::make_pair(anchor, end); }, 3000)) << how;
        EXPECT_EQ(CellStart(panel, 0).x, left) << how;
        EXPECT_EQ(FirstLine(panel), first) << how;
    };
    Click(panel, At(panel, start));
    PressKey(VK_END);
    caretAtTheEnd(end, "End");
    Click(panel, At(panel, start));
    PressKeys({VK_SHIFT}, VK_END);
    caretAtTheEnd(start, "Shift+End");
    Click(panel, At(panel, end));  // just right of the size
    caretAtTheEnd(end, "a click right of the size");

    PressKeys({VK_CONTROL}, 'A');
    EXPECT_TRUE(WaitUntil([&] { return Selection(panel) == std::make_pair(std::size_t{0}, list.size()); }, 3000));
    EXPECT_EQ(FirstLine(panel), first);
    EXPECT_EQ(CellStart(panel, 0).x, left);
}

// The menu of a read-only text field: on a right click at the pointer, from the keyboard
// at the caret.
TEST_F(MainWindow, PanelContextMenuCopiesAndSelectsAll) {
    RunningProgram program(start);
    const HWND panel = Panel(program);
    const std::string list = StartList(true);
    const std::size_t line1 = LineStart(list, 1);
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    const auto menu = [&] { return program.WaitForWindow(L"#32768", 3000); };
    const auto closed = [&] { return WaitUntil([&] { return program.WaitForWindow(L"#32768", 0) == nullptr; }, 3000); };
    // The menu holds its two items one under the other.
    const auto choose = [&](HWND shown, int item) {
        RECT place;
        GetWindowRect(shown, &place);
        POINT at{(place.left + place.right) / 2, place.top + (place.bottom - place.top) * (2 * item + 1) / 4};
        ScreenToClient(shown, &at);
        Click(shown, at);
    };
    const auto pointerIsAtTheTopLeftOf = [&](HWND shown) {
        POINT pointer;
        GetCursorPos(&pointer);
        RECT place;
        GetWindowRect(shown, &place);
        return place.left == pointer.x && place.top == pointer.y;
    };

    RightClick(panel, At(panel, line1));
    HWND shown = menu();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(pointerIsAtTheTopLeftOf(shown));
    EXPECT_EQ(FocusOf(program.ThreadId()), panel);
    choose(shown, 0);  // Copy, greyed without a selection
    Sleep(300);
    EXPECT_EQ(ClipboardBytes(), "(nothing)") << "nothing to copy";
    if (program.WaitForWindow(L"#32768", 0)) PressKey(VK_ESCAPE);
    ASSERT_TRUE(closed());
    EXPECT_EQ(Selection(panel), std::make_pair(std::size_t{0}, std::size_t{0})) << "a right click leaves the caret";

    RightClick(panel, At(panel, line1));
    shown = menu();
    ASSERT_NE(shown, nullptr);
    choose(shown, 1);  // Select all
    EXPECT_TRUE(closed());
    EXPECT_TRUE(WaitUntil([&] { return Selection(panel) == std::make_pair(std::size_t{0}, list.size()); }, 3000));
    RightClick(panel, At(panel, line1));
    shown = menu();
    ASSERT_NE(shown, nullptr);
    choose(shown, 0);  // Copy
    EXPECT_TRUE(WaitUntil([&] { return ClipboardBytes() == list + '\0'; }, 3000)) << ClipboardBytes();
    EXPECT_TRUE(closed());

    // From the keyboard the menu opens under the caret's cell.
    Click(panel, At(panel, line1 + 3));
    POINT underCaret = CellStart(panel, line1 + 3);
    underCaret.y += LineHeight(panel);
    ClientToScreen(panel, &underCaret);
    const auto opensUnderTheCaret = [&](const char* how, const std::function<void()>& press) {
        press();
        const HWND shown = menu();
        ASSERT_NE(shown, nullptr) << how;
        RECT place;
        GetWindowRect(shown, &place);
        EXPECT_EQ(place.left, underCaret.x) << how;
        EXPECT_EQ(place.top, underCaret.y) << how;
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(closed()) << how;
    };
    opensUnderTheCaret("Shift+F10", [] { PressKeys({VK_SHIFT}, VK_F10); });
    opensUnderTheCaret("the menu key", [] { PressKey(VK_APPS); });

    // Its items answer their access keys, as an edit control's menu does.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    PressKeys({VK_SHIFT}, VK_F10);
    ASSERT_NE(menu(), nullptr);
    TypeText(L"в");
    EXPECT_TRUE(closed());
    EXPECT_TRUE(WaitUntil([&] { return Selection(panel) == std::make_pair(std::size_t{0}, list.size()); }, 3000));
    PressKeys({VK_SHIFT}, VK_F10);
    ASSERT_NE(menu(), nullptr);
    TypeText(L"к");
    EXPECT_TRUE(closed());
    EXPECT_TRUE(WaitUntil([&] { return ClipboardBytes() == list + '\0'; }, 3000)) << ClipboardBytes();
    EXPECT_EQ(PanelText(panel), list);
}

// A list of the folder listed last, made again by the size box, is read on where the user
// was, clamped to the new list; another folder's list starts at its top.
TEST_F(MainWindow, SizeBoxKeepsTheReadingPlace) {
    const std::vector<ListedFile> files = FillFolder(L"Many", 80);
    const std::wstring many = scratch / L"Many";
    const std::vector<ListedFile> more = FillFolder(L"Many\\More", 80);
    RunningProgram program(many);
    const HWND panel = Panel(program), box = program.Control(kIdSizeBox);
    const std::string withSizes = ExpectedList(many, files, true), without = ExpectedList(many, files, false);
    ASSERT_EQ(PanelText(panel), withSizes);
    const auto lineOf = [](const std::string& text, std::size_t offset) {
        return static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    };
    Click(panel, At(panel, LineStart(withSizes, 3) + 4));
    PressKey(VK_NEXT);
    PressKeys({VK_SHIFT}, VK_DOWN);  // a selection, which goes
    ASSERT_TRUE(WaitUntil([&] { return FirstLine(panel) > 0 && Selection(panel).first != Selection(panel).second; }, 3000));
    const LRESULT first = FirstLine(panel);
    const std::size_t caretLine = lineOf(withSizes, Selection(panel).second);
    const auto placeKept = [&](const std::string& list, const char* how) {
        EXPECT_TRUE(WaitUntil([&] { return PanelText(panel) == list; })) << how;
        EXPECT_EQ(FirstLine(panel), first) << how;
        const std::size_t caret = LineStart(list, caretLine) + 4;
        EXPECT_EQ(Selection(panel), std::make_pair(caret, caret)) << how;
    };
    Click(box, {8, ClientSize(box).cy / 2});
    placeKept(without, "unticked");
    PressKey(VK_SPACE);
    placeKept(withSizes, "ticked again");

    // Into the subfolder: its list from the top.
    const HWND folders = program.Control(kIdFolderView);
    ASSERT_EQ(ListItems(folders).back(), L"More");
    DoubleClick(folders, ListItemCentre(folders, static_cast<int>(ListItems(folders).size()) - 1));
    EXPECT_TRUE(WaitUntil([&] { return PanelText(panel) == ExpectedList(many + L"\\More", more, true); }));
    EXPECT_EQ(FirstLine(panel), 0);
    EXPECT_EQ(Selection(panel), std::make_pair(std::size_t{0}, std::size_t{0}));
}

// What a screen reader asks of the panel and hears from it.
TEST_F(MainWindow, PanelSpeaksToAccessibilityClients) {
    const ComScope com;
    RunningProgram program(start);
    const HWND panel = Panel(program);
    const std::string list = StartList(true);
    const auto line = [&](std::size_t index) {
        const std::size_t from = LineStart(list, index);
        return Wide(list.substr(from, list.find("\r\n", from) - from));
    };
    WinEventLog events(GetProcessId(program.Process()));

    const Microsoft::WRL::ComPtr<IAccessible> object = AccessibleOf(panel);
    ASSERT_TRUE(object);
    const VARIANT self = Self();
    const auto number = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, VARIANT*)) {
        VARIANT answer;
        VariantInit(&answer);
        EXPECT_EQ(((*object.Get()).*ask)(self, &answer), S_OK);
        EXPECT_EQ(answer.vt, VT_I4);
        return answer.vt == VT_I4 ? answer.lVal : -1;
    };
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*)) {
        return AccessibleText(object.Get(), ask);
    };
    EXPECT_EQ(number(&IAccessible::get_accRole), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(number(&IAccessible::get_accState), STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(text(&IAccessible::get_accName), L"Файлы:");
    EXPECT_EQ(text(&IAccessible::get_accValue), line(0)) << "the caret at the start";
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object->accLocation(&left, &top, &width, &height, self), S_OK);
    POINT origin{0, 0};
    ClientToScreen(panel, &origin);
    const SIZE client = ClientSize(panel);
    EXPECT_EQ((std::vector<long>{left, top, width, height}), (std::vector<long>{origin.x, origin.y, client.cx, client.cy}));

    // A screen reader follows the focus into the panel and the caret from line to line.
    Click(panel, At(panel, LineStart(list, 1) + 2));
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_FOCUS, panel, OBJID_CLIENT}));
    EXPECT_EQ(number(&IAccessible::get_accState), STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(text(&IAccessible::get_accValue), line(1));
    events.Clear();
    PressKey(VK_DOWN);
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_LOCATIONCHANGE, panel, OBJID_CARET}));
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_VALUECHANGE, panel, OBJID_CLIENT}));
    EXPECT_EQ(text(&IAccessible::get_accValue), line(2));
    events.Clear();
    PressKey(VK_RIGHT);
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_LOCATIONCHANGE, panel, OBJID_CARET}));
    const std::vector<WinEvent> heard = events.Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), WinEvent{EVENT_OBJECT_VALUECHANGE, panel, OBJID_CLIENT}), 0)
        << "the caret stayed on its line";
    // A selection made with the keys is announced.
    events.Clear();
    PressKeys({VK_SHIFT}, VK_RIGHT);
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_TEXTSELECTIONCHANGED, panel, OBJID_CLIENT}));
    EXPECT_TRUE(WaitUntil([&] { return Selection(panel).second == Selection(panel).first + 1; }, 3000));

    // A new list is announced as a new value, and the count as a new name of its label.
    events.Clear();
    DoubleClick(program.Control(kIdFolderView), ListItemCentre(program.Control(kIdFolderView), ListSelection(program.Control(kIdFolderView)) + 1));
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_VALUECHANGE, panel, OBJID_CLIENT}));
    EXPECT_TRUE(events.WaitFor({EVENT_OBJECT_NAMECHANGE, program.Control(kIdCountLabel), OBJID_WINDOW}));
    EXPECT_EQ(Count(program), L"Всего 1 файла(ов)");
    EXPECT_EQ(text(&IAccessible::get_accValue), Wide(SubList().substr(0, SubList().find("\r\n"))));

    // Once the program has gone, the object it gave answers no more, without harm.
    ClickButton(program, kIdExitButton);
    EXPECT_EQ(program.WaitForExit(), 0u);
    VARIANT role;
    VariantInit(&role);
    EXPECT_TRUE(FAILED(object->get_accRole(self, &role)));
}

TEST_F(MainWindow, SizeBoxSwitchesTheSizesByClickAndBySpace) {
    RunningProgram program(start);
    const HWND box = program.Control(kIdSizeBox);
    Click(box, {8, ClientSize(box).cy / 2});
    EXPECT_TRUE(WaitUntil([&] { return PanelText(Panel(program)) == StartList(false); }));
    EXPECT_EQ(Count(program), L"Всего 2 файла(ов)");
    EXPECT_EQ(FocusOf(program.ThreadId()), box);
    PressKey(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return PanelText(Panel(program)) == StartList(true); }));
    EXPECT_EQ(Count(program), L"Всего 2 файла(ов)");
}

TEST_F(MainWindow, TabGoesFromTheFolderViewToTheSizeBoxThePanelAndTheDriveList) {
    RunningProgram program(start);
    Activate(program.Main());
    const int order[] = {kIdSizeBox, kIdListPanel, kIdDriveList, kIdFolderView};
    EXPECT_EQ(FocusOf(program.ThreadId()), program.Control(kIdFolderView));
    for (int id : order) {
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(program.ThreadId()) == program.Control(id); }, 3000)) << id;
    }
}

TEST_F(MainWindow, ArrowKeysInTheDriveListChangeTheDriveAtEachStep) {
    RunningProgram program(start);
    const HWND drives = program.Control(kIdDriveList);
    const std::vector<std::wstring> items = ComboItems(drives);
    const auto q = std::find_if(items.begin(), items.end(), [](const std::wstring& d) { return d.starts_with(L"q:"); });
    ASSERT_NE(q, items.end()) << "the fixtures map drive Q:";
    Activate(program.Main());
    for (int i = 0; i < 3; ++i) PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(program.ThreadId()) == drives; }, 3000));
    // Step by step from the start drive to Q:, then one step back: each step moves the folder.
    const int from = ComboSelection(drives), to = static_cast<int>(q - items.begin());
    // Each step's list comes before the next step: keys given while it is made act on nothing.
    for (int i = from; i != to; i += to > from ? 1 : -1) {
        PressKey(to > from ? VK_DOWN : VK_UP);
        const int step = i + (to > from ? 1 : -1);
        ASSERT_TRUE(WaitUntil([&] {
            const std::string list = PanelText(Panel(program));
            return list.size() > 10 && tolower(list[7]) == towlower(items[step][0]);  // Папка "X:...
        }));
    }
    EXPECT_TRUE(WaitUntil([&] { return Lower(ListItems(program.Control(kIdFolderView))[0]) == L"q:\\"; }));
    const std::wstring root = ListItems(program.Control(kIdFolderView))[0];  // the letter's case is the system's
    EXPECT_EQ(PanelText(Panel(program)), ExpectedList(root, {{"on-q.txt", 4}}, true));
    PressKey(to > from ? VK_UP : VK_DOWN);
    EXPECT_TRUE(WaitUntil([&] { return Lower(ListItems(program.Control(kIdFolderView))[0]) != L"q:\\"; }));
}

TEST_F(MainWindow, CopyPutsTheListOnTheClipboardAndChangesNothing) {
    RunningProgram program(start);
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    ClickButton(program, kIdCopyButton);
    EXPECT_TRUE(WaitUntil([&] { return ClipboardBytes() == StartList(true) + '\0'; })) << ClipboardBytes();
    EXPECT_EQ(PanelText(Panel(program)), StartList(true));
    EXPECT_EQ(Count(program), L"Всего 2 файла(ов)");
}

TEST_F(MainWindow, SavesThroughTheSystemDialog) {
    RunningProgram program(start);
    const std::wstring saved = scratch / L"saved.txt";

    ClickButton(program, kIdSaveButton);
    HWND dialog = program.WaitForWindow(L"#32770");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowEnabled(program.Main())) << "the program's windows wait for the dialog";
    // Centred across the monitor, a third of the way down.
    RECT box;
    GetWindowRect(dialog, &box);
    EXPECT_NEAR(box.left, (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2, 1);
    EXPECT_NEAR(box.top, (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 3, 1);
    EXPECT_EQ(TextOf(FocusOf(program.ThreadId())), L"FileList.txt");
    TypeText(scratch / L"saved");  // no extension: ".txt" is added
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return ReadBytes(saved) == StartList(true); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Main()) && GetForegroundWindow() == program.Main(); }));

    // The next Save offers the last path and replaces the file without a question; the
    // file stays hidden.
    ASSERT_TRUE(SetFileAttributesW(saved.c_str(), FILE_ATTRIBUTE_HIDDEN));
    Click(program.Control(kIdSizeBox), {8, 10});
    ASSERT_TRUE(WaitUntil([&] { return PanelText(Panel(program)) == StartList(false); }));
    ClickButton(program, kIdSaveButton);
    dialog = program.WaitForWindow(L"#32770");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(FocusOf(program.ThreadId())), L"saved.txt");
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return ReadBytes(saved) == StartList(false); }));
    EXPECT_TRUE(WaitUntil([&] { return program.WaitForWindow(L"#32770", 0) == nullptr; }));
    EXPECT_EQ(GetFileAttributesW(saved.c_str()) & FILE_ATTRIBUTE_HIDDEN, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));

    // A cancel writes nothing and shows nothing.
    DeleteFileW(saved.c_str());
    ClickButton(program, kIdSaveButton);
    ASSERT_NE(program.WaitForWindow(L"#32770"), nullptr);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return program.WaitForWindow(L"#32770", 0) == nullptr; }));
    Sleep(300);
    EXPECT_EQ(program.WaitForWindow(L"#32770", 0), nullptr);
    EXPECT_FALSE(Exists(saved));
}

TEST_F(MainWindow, FailedCopyIsReportedAndTheListStays) {
    const HeldClipboard held;
    RunningProgram program(start);
    ClickButton(program, kIdCopyButton);
    const HWND box = program.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box), kTitle);
    EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), L"Cannot open clipboard.");
    EXPECT_FALSE(IsWindowEnabled(program.Main())) << "the program's windows wait for the box";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Main()) && GetForegroundWindow() == program.Main(); }));
    EXPECT_EQ(PanelText(Panel(program)), StartList(true));
}

TEST_F(MainWindow, PressReleasedOutsideAButtonDoesNothing) {
    RunningProgram program(start);
    const HWND exit = program.Control(kIdExitButton);
    MouseDown(exit, Centre(exit));
    MouseUp(Panel(program), Centre(Panel(program)));
    Sleep(500);
    EXPECT_TRUE(program.Running());
    ClickButton(program, kIdExitButton);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(MainWindow, CloseBoxAndAltF4EndTheProgram) {
    {
        RunningProgram program(start);
        PostMessageW(program.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);  // what the close box sends
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
    RunningProgram program(start);
    Activate(program.Main());
    PressKeys({VK_MENU}, VK_F4);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(MainWindow, MinimisingTakesEveryWindowToTheTaskbarEntry) {
    RunningProgram program(start);
    ClickButton(program, kIdHelpButton);
    const HWND help = program.WaitForWindow(L"TForm2");
    ASSERT_NE(help, nullptr);
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitUntil([&] {
        return !IsWindowVisible(program.Main()) && !IsWindowVisible(help) && IsIconic(program.Application());
    }));
    PostMessageW(program.Application(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(program.Main()) && IsWindowVisible(help); }));
    EXPECT_FALSE(IsIconic(program.Application()));
}

TEST_F(MainWindow, LauncherCanAskForMaximisedOrMinimised) {
    {
        RunningProgram program(start, SW_SHOWMAXIMIZED);
        EXPECT_TRUE(WaitUntil([&] { return IsZoomed(program.Main()) != FALSE; }));
        // The lists are filled whichever way the window first shows.
        const std::vector<std::wstring> folders = ListItems(program.Control(kIdFolderView));
        ASSERT_GE(folders.size(), 2u);
        EXPECT_EQ(folders[folders.size() - 2], L"Start");
        EXPECT_EQ(ListSelection(program.Control(kIdFolderView)), static_cast<int>(folders.size()) - 2);
        EXPECT_FALSE(ComboItems(program.Control(kIdDriveList)).empty());
        EXPECT_GE(ComboSelection(program.Control(kIdDriveList)), 0);
    }
    RunningProgram program(start, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(program.Application()) != FALSE; }));
    EXPECT_FALSE(IsWindowVisible(program.Main()));
    PostMessageW(program.Application(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(program.Main()) != FALSE; }));
    EXPECT_EQ(PanelText(Panel(program)), StartList(true));
}

class HelpWindow : public MainWindow {
protected:
    static HWND OpenHelp(const RunningProgram& program) {
        ClickButton(program, kIdHelpButton);
        return program.WaitForWindow(L"TForm2");
    }
    // The program's help windows, shown or hidden.
    static int HelpWindows(const RunningProgram& program) {
        int count = 0;
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
            wchar_t name[16];
            GetClassNameW(window, name, 16);
            count += std::wstring(name) == L"TForm2" && GetWindowThreadProcessId(window, nullptr) == program.ThreadId();
        }
        return count;
    }
    static RECT PlaceOf(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return r;
    }
};

TEST_F(HelpWindow, HelpShowsOneWindowWithTheUsageTextUnderTheInformationPanel) {
    RunningProgram program(start);
    const HWND help = OpenHelp(program);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(TextOf(help), L"Помощь");
    const int textHeight = WindowFontHeight();
    const SIZE client = ClientSize(help);
    EXPECT_EQ(client.cx, MulDiv(392, textHeight, 13));
    EXPECT_EQ(client.cy, MulDiv(423, textHeight, 13));
    const RECT outer = PlaceOf(help);
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - (outer.right - outer.left)) / 2, 1);
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - (outer.bottom - outer.top)) / 2, 1);
    EXPECT_EQ(GetWindow(help, GW_OWNER), program.Application());
    EXPECT_EQ(program.UnownedWindows().size(), 1u) << "still one taskbar entry";

    const HWND memo = GetDlgItem(help, kIdUsageText);
    std::wstring text;
    for (const wchar_t* line : kHelpLines) (text += line) += L"\r\n";
    EXPECT_EQ(TextOf(memo), text.substr(0, text.size() - 2));
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(program.ThreadId()) == memo; }, 3000));

    // The panel spans from just inside the text's border to its scroll bar: left 1 and
    // width 373 with edges of 2 and a scroll bar of 16.
    const HWND panel = GetDlgItem(help, kIdInfoPanel);
    RECT place = PlaceOf(panel);
    MapWindowPoints(nullptr, help, reinterpret_cast<POINT*>(&place), 2);
    const int edge = GetSystemMetrics(SM_CYEDGE), scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(place.left, edge - 1);
    EXPECT_EQ(place.right - place.left, client.cx - scrollBar - 2 * edge + 1);
    EXPECT_EQ(place.top, MulDiv(1, textHeight, 13));
    if (edge == 2 && scrollBar == 16 && textHeight == 13) {
        EXPECT_EQ(place.left, 1);
        EXPECT_EQ(place.right - place.left, 373);
    }
    // The product's name centred on the panel's width.
    const HWND name = GetDlgItem(panel, kIdProductNameLabel);
    RECT nameRect = PlaceOf(name);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&nameRect), 2);
    EXPECT_EQ(TextOf(name), kTitle);
    EXPECT_EQ(nameRect.left, ((place.right - place.left) - (nameRect.right - nameRect.left)) / 2);
    EXPECT_EQ(TextOf(GetDlgItem(panel, kIdSiteLink)), kSiteAddress);
    EXPECT_EQ(TextOf(GetDlgItem(panel, kIdMailLink)), kAuthorName);

    OpenHelp(program);
    Sleep(200);
    EXPECT_EQ(HelpWindows(program), 1) << "a second Help makes no second window";
    ClickButton(program, kIdExitButton);
    EXPECT_EQ(program.WaitForExit(), 0u) << "Exit ends the program with the help window open";
}

TEST_F(HelpWindow, EscAndTheCloseCommandsHideItAndHelpShowsItAsItWas) {
    RunningProgram program(start);
    const HWND help = OpenHelp(program);
    ASSERT_NE(help, nullptr);
    const HWND memo = GetDlgItem(help, kIdUsageText);
    SetWindowPos(help, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // moved by the user
    SendMessageW(memo, WM_VSCROLL, SB_PAGEDOWN, 0);
    const LRESULT firstLine = SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0);
    ASSERT_GT(firstLine, 0);
    const RECT place = PlaceOf(help);

    const auto hidden = [&] { return WaitUntil([&] { return !IsWindowVisible(help); }, 3000); };
    const auto shownAsBefore = [&] {
        OpenHelp(program);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(help) != FALSE; }));
        const RECT now = PlaceOf(help);
        EXPECT_EQ(now.left, place.left);
        EXPECT_EQ(now.top, place.top);
        EXPECT_EQ(SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);
    };
    Activate(help);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(hidden());
    shownAsBefore();
    // Esc wherever the focus is: after a click on the panel too.
    const HWND panel = GetDlgItem(help, kIdInfoPanel);
    Activate(help);
    Click(panel, {4, 4});
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(hidden());
    shownAsBefore();
    Activate(help);
    PressKeys({VK_MENU}, VK_F4);
    EXPECT_TRUE(hidden());
    shownAsBefore();
    PostMessageW(help, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(hidden());
    EXPECT_TRUE(program.Running());
}

TEST_F(HelpWindow, MinimisedAloneItStaysMinimisedOnHelp) {
    RunningProgram program(start);
    const HWND help = OpenHelp(program);
    ASSERT_NE(help, nullptr);
    PostMessageW(help, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(help) != FALSE; }));
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    EXPECT_FALSE(IsIconic(program.Application()));
    OpenHelp(program);
    Sleep(300);
    EXPECT_TRUE(IsIconic(help));
    EXPECT_EQ(HelpWindows(program), 1);
}

TEST_F(HelpWindow, LinksHandTheirAddressesToTheSystem) {
    const std::wstring log = Environment(L"QUORVEL_LINK_LOG");
    HANDLE clear = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(clear);
    RunningProgram program(start);
    const HWND help = OpenHelp(program);
    ASSERT_NE(help, nullptr);
    const HWND panel = GetDlgItem(help, kIdInfoPanel);
    const HWND site = GetDlgItem(panel, kIdSiteLink), post = GetDlgItem(panel, kIdMailLink);
    Click(site, Centre(site));
    EXPECT_TRUE(WaitUntil([&] { return ReadBytes(log) == "http://www.quorvel.example.org/\n"; }, 20000))
        << ReadBytes(log);
    Click(post, Centre(post));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return ReadBytes(log) ==
                   "http://www.quorvel.example.org/\nmailto:author@quorvel.example.org?subject=Quorvel%20%20ver%201.0\n";
        },
        20000))
        << ReadBytes(log);
    EXPECT_EQ(TextOf(site), kSiteAddress) << "the label keeps the address as stored";
    EXPECT_TRUE(IsWindowVisible(help));
}

}  // namespace
}  // namespace quorvel
