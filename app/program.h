#pragma once
// The program's title: the application's, the main window's caption and the caption of
// every message box.

namespace quorvel {

inline constexpr wchar_t kProgramTitle[] = L"Quorvel  ver 1.0";

}  // namespace quorvel
