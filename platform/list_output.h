#pragma once
// Where the list text goes: a file (Save) and the clipboard (Copy). Failures raise the
// program's errors.

#include <windows.h>

#include <string>
#include <string_view>

namespace quorvel {

// Writes the list text into the file at path, exactly as given: an existing file is
// replaced without a question, and a failure leaves it as it was.
void SaveListText(const std::wstring& path, std::string_view text);

// Refuses, with the error a save to it would raise, a name that no file can have (the
// empty one), before any work is done for the list.
void CheckListFileName(const std::wstring& path);

// Puts the list text on the clipboard on behalf of the owner window.
void CopyListText(HWND owner, std::string_view text);

}  // namespace quorvel
