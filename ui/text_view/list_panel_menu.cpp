/*
 * Builds a two-item popup menu on each call, runs it at the given screen point and maps the chosen
 * item ID straight back to a PanelCommand. The menu is held in a UniqueHandle whose traits treat
 * nullptr as empty and close it with DestroyMenu.
 */
#include "ui/text_view/list_panel_menu.h"

#include "platform/handles.h"

namespace quorvel {
namespace {

struct MenuTraits {
    static HMENU Invalid() { return nullptr; }
    static void Close(HMENU menu) { DestroyMenu(menu); }
};
using Menu = UniqueHandle<MenuTraits>;

}  // namespace

PanelCommand ChoosePanelCommand(HWND panel, POINT screen, bool hasSelection) {
    const Menu menu(CreatePopupMenu());
    // Without room for a menu the keys still copy and select.
    if (!menu) return PanelCommand::None;
    AppendMenuW(menu.get(), MF_STRING | (hasSelection ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(PanelCommand::Copy),
                L"&Копировать");
    AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(PanelCommand::SelectAll), L"Выделить &все");
    // TPM_RETURNCMD with TPM_NONOTIFY gives back the item ID (Copy 1, SelectAll 2) instead of
    // posting WM_COMMAND, and 0 when the menu is dismissed, which is PanelCommand::None.
    const BOOL chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x, screen.y,
                                       0, panel, nullptr);
    return static_cast<PanelCommand>(chosen);
}

}  // namespace quorvel
