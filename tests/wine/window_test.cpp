// The program's window layer under Wine: a control's window goes with its object, a
// window that cannot be made is an error, an error while a window handles a message goes
// to the handler installed for it, and the list panel's menu says what it offers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

    panel.SetListText(text);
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
        panel.SetListText(c.text, place);
        EXPECT_EQ(firstLine(), c.first) << c.text.size();
        EXPECT_EQ(caret(), static_cast<long>(c.caret)) << c.text.size();
    }
    panel.SetListText(text);
    EXPECT_EQ(firstLine(), 0) << "another folder's list from its top";
    EXPECT_EQ(caret(), 0);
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
        EXPECT_EQ(shownItems, (std::vector<MenuItem>{{L"Копировать", !hasSelection}, {L"Выделить все", false}}))
            << hasSelection;
    }
}

}  // namespace
}  // namespace quorvel
