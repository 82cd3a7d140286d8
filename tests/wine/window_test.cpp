// The program's window layer under Wine: a control's window goes with its object, a
// window that cannot be made is an error, and the list panel's menu says what it offers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/support/error_message.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/list_panel_menu.h"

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
