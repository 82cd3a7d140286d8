#pragma once
// The system's save-file dialog as the Save button uses it: it offers "FileList.txt" at
// first and, for the rest of the run, the path and file type last chosen with OK.

#include <windows.h>

#include <optional>
#include <string>

namespace quorvel {

class SaveDialog {
public:
    // The chosen full path; none after a cancel or a failure of the dialog.
    std::optional<std::wstring> Execute(HWND owner, HWND placeOn);

private:
    std::wstring fileName_ = L"FileList.txt";
    DWORD filterIndex_ = 1;
};

}  // namespace quorvel
