#pragma once
// The system's save-file dialog as the Save button uses it: it offers "FileList.txt" at
// first and, for the rest of the run, the path and file type last chosen with OK. It opens
// in the folder of the path offered, or in the current folder (the listed one), never in a
// folder the system remembers from an earlier run; and never in a listed folder of very
// many entries, which the system would read whole before the dialog shows (a minute for a
// million): there it opens in the level above, the crowded folder one step away, and the
// name offered goes into it, so that OK alone saves where it would have.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace quorvel {

class SaveDialog {
public:
    // The chosen full path; none after a cancel or a failure of the dialog. The listed
    // folder holds at least so many entries: the dialog does not open in it.
    std::optional<std::wstring> Execute(HWND owner, HWND placeOn, const std::wstring& listedFolder,
                                        std::size_t listedEntries);

private:
    std::wstring fileName_ = L"FileList.txt";
    DWORD filterIndex_ = 1;
};

}  // namespace quorvel
