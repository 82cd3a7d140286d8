#pragma once
// The list panel's context menu, as a read-only text field offers it: copy the selection,
// select the whole text, each with its access key as in the system's own menu.

#include <windows.h>

namespace quorvel {

enum class PanelCommand { None, Copy, SelectAll };

// Shows the menu at a point of the screen, Copy greyed without a selection, and gives the
// command the user chose; None when the menu was left.
PanelCommand ChoosePanelCommand(HWND panel, POINT screen, bool hasSelection);

}  // namespace quorvel
