#pragma once
// The program's title: the application's, the main window's caption and the caption of
// every message box, with the version as the version record gives it.

#include "resources/version.h"

namespace quorvel {

inline constexpr wchar_t kProgramTitle[] = L"Quorvel  ver " QUORVEL_VERSION_TEXT;

}  // namespace quorvel
