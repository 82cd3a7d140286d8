#pragma once
// The windowed run: the main window and the help window, until the main window closes.

namespace quorvel {

int RunWindows(int showCommand);

}  // namespace quorvel
