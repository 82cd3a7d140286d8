// The program's window layer under Wine: a control's window goes with its object, a
// window that cannot be made is an error, an error while a window handles a message goes
// to the handler installed for it, and the list panel's menu says what it offers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/support/error_message.h"
#include "ui/application.h"
#include "ui/controls/control.h"
#include "ui/controls/gdi.h"
#include "ui/controls/window_errors.h"
#include "ui/text_view/list_panel.h"
#include "ui/text_view/list_panel_menu.h"

namespace quorvel {
namespace {

// Shows the text in the panel, its lines found here as the window's worker finds them.
void ShowText(ListPanel& panel, std::string_view text, const std::optional<ListPanel::Place>& place = std::nullopt) {
    TextLines lines;
    lines.Reset(text);
    panel.SetListText(text, std::move(lines), place);
}

// A parent for controls, as the program's windows are.
class Parent : public Window {
public:
    Parent() { CreateHandle(L"QuorvelTestParent", WS_OVERLAPPEDWINDOW, 0, L"parent", nullptr, {0, 0, 200, 100}); }
};

class WindowLayer : public ::testing::Test {
protected:
    Application application{L"Quorvel test", 0};
    Parent parent;
};

// A form going away with the focus in one of its controls tells its parent of the focus
// change: no notification may then find a control object that is gone.
TEST_F(WindowLayer, ControlTakesItsWindowAndItsMarkAlong) {
    auto label = std::make_unique<Label>();
    label->Create(parent.Handle(), 300, {0, 0, 50, 20}, L"label");
    const HWND window = label->Handle();
    ASSERT_EQ(Control::FromHandle(window), label.get());
    label.reset();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Control::FromNotification(WM_COMMAND, MAKEWPARAM(300, STN_CLICKED), reinterpret_cast<LPARAM>(window)),
              nullptr);
}

TEST_F(WindowLayer, ControlWhoseParentWentFirstLeavesOthersAlone) {
    Label label;
    {
        Parent other;
        label.Create(other.Handle(), 301, {0, 0, 50, 20}, L"label");
    }
    EXPECT_FALSE(IsWindow(label.Handle()));  // its parent took it along; the object goes later, quietly
}

TEST_F(WindowLayer, WindowThatCannotBeMadeIsAnError) {
    Label label;
    const std::wstring message =
        testing::ErrorMessageOf([&] { label.Create(reinterpret_cast<HWND>(0x12345678), 302, {0, 0, 1, 1}, L"x"); });
    EXPECT_EQ(message.rfind(L"Cannot create window STATIC", 0), 0u) << message;
    EXPECT_EQ(label.Handle(), nullptr);
}

// Without the application: a handler of the test's own takes the errors.
class FailingWindow : public Window {
public:
    static constexpr UINT kFail = WM_APP, kAnswer = WM_APP + 1;
    FailingWindow() {
        CreateHandle(L"QuorvelTestFailing", WS_OVERLAPPEDWINDOW, 0, L"failing", nullptr, {0, 0, 200, 100});
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kFail) throw Error(L"Cannot handle the message");
        if (message == kAnswer) return 7;
        return Window::HandleMessage(message, wParam, lParam);
    }
};

class RecordingHandler : public WindowErrorHandler {
public:
    bool Guard(const std::function<void()>& action) const noexcept override {
        try {
            action();
            return true;
        } catch (const Error& error) {
            errors.push_back(error.Message());
            return false;
        }
    }
    mutable std::vector<std::wstring> errors;
};

TEST(WindowErrors, ErrorWhileAMessageIsHandledGoesToTheInstalledHandler) {
    RecordingHandler handler;
    InstallWindowErrorHandler(&handler);
    {
        FailingWindow window;
        EXPECT_EQ(SendMessageW(window.Handle(), FailingWindow::kAnswer, 0, 0), 7);
        // The handling ends at the handler, not in the system's code, and answers 0.
        EXPECT_EQ(SendMessageW(window.Handle(), FailingWindow::kFail, 0, 0), 0);
        EXPECT_EQ(SendMessageW(window.Handle(), FailingWindow::kAnswer, 0, 0), 7);
    }
    InstallWindowErrorHandler(nullptr);
    EXPECT_EQ(handler.errors, std::vector<std::wstring>{L"Cannot handle the message"});
}

// A place taken from the panel is shown again in a new text, clamped to it: a rebuild of
// the same folder may list fewer files, or shorter lines.
TEST_F(WindowLayer, ListPanelShowsAPlaceAgainClampedToTheNewText) {
    const auto linesOf = [](int count, const std::string& line) {
        std::string text;
        for (int i = 0; i < count; ++i) text += line + std::to_string(i) + "\r\n";
        return text;
    };
    const std::string text = linesOf(50, "line "), shortLines = linesOf(50, ""), fewer = linesOf(20, "line ");
    const Font font = PointFont(L"Courier New", 10, RUSSIAN_CHARSET);
    ListPanel panel;
    panel.Create(parent.Handle(), 310, {0, 0, 200, 100}, font.get(), 1, L"Файлы:");
    const HWND window = panel.Handle();
    const auto firstLine = [&] { return SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0); };
    const auto caret = [&] {
        DWORD first = 0, end = 0;
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
        return first == end ? static_cast<long>(end) : -1;
    };
    const auto offset = [](const std::string& in, std::size_t line, std::size_t column) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < line; ++i) at = in.find("\r\n", at) + 2;
        return at + column;
    };

    ShowText(panel, text);
    SendMessageW(window, EM_SETSEL, offset(text, 40, 2), offset(text, 40, 6));  // the view follows to line 40
    const LRESULT first = firstLine();
    ASSERT_GT(first, 0);
    const std::size_t rows = 41 - static_cast<std::size_t>(first);
    const ListPanel::Place place = panel.CurrentPlace();

    const struct {
        const std::string& text;
        LRESULT first;
        std::size_t caret;
    } cases[] = {
        {text, first, offset(text, 40, 6)},              // the same text: as it was, without the selection
        {shortLines, first, offset(shortLines, 40, 2)},  // the caret at the end of its shorter line
        {fewer, static_cast<LRESULT>(21 - rows), fewer.size()},  // the last lines in view, the caret on the last
    };
    for (const auto& c : cases) {
        ShowText(panel, c.text, place);
        EXPECT_EQ(firstLine(), c.first) << c.text.size();
        EXPECT_EQ(caret(), static_cast<long>(c.caret)) << c.text.size();
    }
    ShowText(panel, text);
    EXPECT_EQ(firstLine(), 0) << "another folder's list from its top";
    EXPECT_EQ(caret(), 0);
}

// The panel answers the edit control's messages as a standard read-only multi-line EDIT
// given the same text does, in the same font and with the same client area: screen readers
// and scripts read it by them.
class EditAnswers : public WindowLayer {
protected:
    static std::string Ansi(const std::wstring& wide) {
        std::string ansi(wide.size(), '\0');
        ansi.resize(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(),
                                        static_cast<int>(ansi.size()), nullptr, nullptr));
        return ansi;
    }

    // The edit control the size of the panel's client area, with its text as far from the
    // edge as the panel's, so that both show as many lines at the same places.
    HWND MakeEdit(HWND panel, int inset, const std::wstring& text) {
        RECT client;
        GetClientRect(panel, &client);
        const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                          WS_CHILD | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 0, 0,
                                          100, 100, parent.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(inset - 1, inset - 1));
        RECT outer = client;
        AdjustWindowRectEx(&outer, WS_CHILD, FALSE, WS_EX_CLIENTEDGE);
        SetWindowPos(edit, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
        SetWindowTextW(edit, text.c_str());
        return edit;
    }

    // One message's answer and what it left, as text: the result, the buffer it filled,
    // the selection, the first line in view and where the text's first character stands.
    static std::string Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        std::ostringstream out;
        union {
            wchar_t text[64];
            WORD room;
            RECT rect;
            DWORD ends[2];
        } buffer{};
        if (message == EM_GETLINE) buffer.room = 20;
        const bool filled = message == EM_GETLINE || message == EM_GETRECT;
        if (filled) lParam = reinterpret_cast<LPARAM>(&buffer);
        if (message == EM_GETSEL) wParam = reinterpret_cast<WPARAM>(&buffer.ends[0]), lParam = reinterpret_cast<LPARAM>(&buffer.ends[1]);
        const LRESULT result = SendMessageW(window, message, wParam, lParam);
        out << "result " << result;
        if (message == EM_GETLINE && result > 0) out << " line " << Ansi(std::wstring(buffer.text, result));
        if (message == EM_GETRECT)
            out << " rect " << buffer.rect.left << "," << buffer.rect.top << "," << buffer.rect.right << "," << buffer.rect.bottom;
        if (message == EM_GETSEL) out << " ends " << buffer.ends[0] << "," << buffer.ends[1];
        DWORD first = 0, end = 0;
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
        const LRESULT top = SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0);
        out << "; selection " << first << "," << end << "; first line " << top << " at "
            << SendMessageW(window, EM_POSFROMCHAR, SendMessageW(window, EM_LINEINDEX, top, 0), 0);
        return out.str();
    }

    const Font font = PointFont(L"Courier New", 10, RUSSIAN_CHARSET);
};

TEST_F(EditAnswers, PanelAnswersAsAReadOnlyEditGivenTheSameText) {
    std::wstring many;
    for (int i = 0; i < 30; ++i) many += L"строка " + std::to_wstring(i) + L"\r\n";
    const std::wstring texts[] = {
        L"Папка \"C:\\Файлы\"\r\n\r\nкороткая\r\nпоследняя без конца строки",
        L"первая\r\n" + std::wstring(12, L'-') + L"0123456789abcdefghijklmnopqrstuvwxyz" + std::wstring(70, L'=') +
            L"\r\n\r\nконец\r\n",
        many,
        L"",
    };
    ListPanel panel;
    const int inset = 1;
    panel.Create(parent.Handle(), 310, {0, 0, 240, 140}, font.get(), inset, L"Файлы:");
    for (const std::wstring& wide : texts) {
        const std::string text = Ansi(wide);
        ShowText(panel, text);
        const HWND edit = MakeEdit(panel.Handle(), inset, wide);
        const LRESULT size = static_cast<LRESULT>(text.size());
        const LRESULT count = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
        RECT client;
        GetClientRect(edit, &client);
        const auto point = [](LONG x, LONG y) { return static_cast<LPARAM>(MAKELPARAM(x, y)); };
        const std::vector<LRESULT> offsets = {0, 1, 9, size / 2, size - 1, size, size + 5, -1, -7};
        const std::vector<LRESULT> lines = {0, 1, count / 2, count - 1, count, count + 3, -1, -5};
        const std::vector<std::pair<LRESULT, LRESULT>> selections = {
            {0, 0}, {2, 11}, {11, 2}, {size, size}, {size - 3, -1}, {-1, 4}, {size + 9, 3}, {5, size + 40}, {0, 100}, {100, 100}};
        struct Ask {
            UINT message;
            WPARAM wParam;
            LPARAM lParam;
        };
        std::vector<Ask> asks = {{EM_GETLINECOUNT, 0, 0}, {EM_GETRECT, 0, 0},     {EM_GETMARGINS, 0, 0},
                                 {EM_GETLIMITTEXT, 0, 0}, {EM_GETMODIFY, 0, 0},   {EM_CANUNDO, 0, 0},
                                 {EM_GETSEL, 0, 0},       {WM_GETTEXTLENGTH, 0, 0}, {EM_SCROLLCARET, 0, 0}};
        for (const LRESULT offset : offsets)
            for (const UINT message : {EM_LINEFROMCHAR, EM_LINELENGTH, EM_POSFROMCHAR}) {
                // Wine's edit control places the LF of a CR LF at the start of its line;
                // Windows, as the panel does, just after the line's last character.
                const bool lineFeed = offset > 0 && offset < size && text[offset] == '\n' && text[offset - 1] == '\r';
                if (message != EM_POSFROMCHAR || !lineFeed) asks.push_back({message, static_cast<WPARAM>(offset), 0});
            }
        for (const LRESULT line : lines)
            for (const UINT message : {EM_LINEINDEX, EM_GETLINE}) asks.push_back({message, static_cast<WPARAM>(line), 0});
        for (const POINT at : {POINT{0, 0}, POINT{2, 2}, POINT{20, 20}, POINT{client.right - 1, client.bottom - 1},
                               POINT{client.right - 2, 3}, POINT{client.right, 5}, POINT{-1, 4}, POINT{4, client.bottom}})
            asks.push_back({EM_CHARFROMPOS, 0, point(at.x, at.y)});
        for (const auto& [from, to] : selections)
            asks.push_back({EM_SETSEL, static_cast<WPARAM>(from), to});
        for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{
                 {0, 1}, {0, 4}, {0, 1000}, {0, -2}, {1, 0}, {3, 2}, {60, 0}, {1000, 0}, {-4, 0}})
            asks.push_back({EM_LINESCROLL, static_cast<WPARAM>(columns), rows});
        for (const int action : {SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_PAGEUP, SB_BOTTOM, 99})
            asks.push_back({EM_SCROLL, static_cast<WPARAM>(action), 0});

        for (const auto& [from, to] : selections) {
            // Each question from the same place: the view at the top, a selection made.
            for (const Ask& ask : asks) {
                for (const HWND window : {panel.Handle(), edit}) {
                    SendMessageW(window, EM_LINESCROLL, static_cast<WPARAM>(-100000), -100000);
                    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(from), to);
                }
                EXPECT_EQ(Answer(panel.Handle(), ask.message, ask.wParam, ask.lParam),
                          Answer(edit, ask.message, ask.wParam, ask.lParam))
                    << "text of " << text.size() << " bytes, selected " << from << "-" << to << ", message 0x" << std::hex
                    << ask.message << std::dec << "(" << static_cast<LONG>(ask.wParam) << ", " << ask.lParam << ")";
            }
        }
        DestroyWindow(edit);
    }
}

// The list panel's menu as the user reads it. It runs a loop of its own, which runs the
// timer that reads it and leaves it.
struct MenuItem {
    std::wstring text;
    bool greyed;
    bool operator==(const MenuItem&) const = default;
};
std::vector<MenuItem> shownItems;

BOOL CALLBACK ReadMenu(HWND window, LPARAM) {
    wchar_t name[16] = L"";
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32768") return TRUE;
    const HMENU menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = L"";
        GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
        shownItems.push_back({text, (GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED) != 0});
    }
    return FALSE;
}

void CALLBACK ReadMenuAndLeave(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EnumThreadWindows(GetCurrentThreadId(), ReadMenu, 0);
    EndMenu();
}

TEST_F(WindowLayer, PanelMenuOffersCopyGreyedWithoutASelectionAndSelectAll) {
    ShowWindow(parent.Handle(), SW_SHOW);
    SetForegroundWindow(parent.Handle());
    for (const bool hasSelection : {false, true}) {
        shownItems.clear();
        SetTimer(nullptr, 0, 200, ReadMenuAndLeave);
        EXPECT_EQ(ChoosePanelCommand(parent.Handle(), {20, 20}, hasSelection), PanelCommand::None);
        EXPECT_EQ(shownItems, (std::vector<MenuItem>{{L"&Копировать", !hasSelection}, {L"Выделить &все", false}}))
            << hasSelection;
    }
}

}  // namespace
}  // namespace quorvel
