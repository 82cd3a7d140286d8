#include "ui/save_dialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include <string_view>
#include <vector>

#include "listing/folder_path.h"
#include "platform/system_services.h"

namespace quorvel {
namespace {

// The system's dialog holds at most this many characters of path, NUL included.
constexpr DWORD kPathRoom = 260;
// A folder the system takes about a second to read for the dialog, or longer.
constexpr std::size_t kCrowded = 10000;

// Centres the dialog across the monitor of a window, a third of the way down, as it is
// first shown, at its final size. A hook of the dialog itself would make the system fall
// back to the old style of dialog; a hook on the thread sees the dialog's window without
// touching it.
class DialogPlacement {
public:
    // typedName: put into the file name field as the dialog shows, when not empty.
    DialogPlacement(HWND placeOn, std::wstring typedName) : placeOn_(placeOn), typedName_(std::move(typedName)) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId());
    }
    ~DialogPlacement() {
        if (hook_) UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    DialogPlacement(const DialogPlacement&) = delete;
    DialogPlacement& operator=(const DialogPlacement&) = delete;

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        DialogPlacement* self = current_;
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && self && !self->placed_ && call->message == WM_SHOWWINDOW && call->wParam &&
            IsDialog(call->hwnd)) {
            self->placed_ = true;
            self->Place(call->hwnd);
            self->TypeName(call->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static bool IsDialog(HWND window) {
        wchar_t name[8] = {};
        GetClassNameW(window, name, 8);
        return std::wstring_view(name) == L"#32770";
    }

    void Place(HWND dialog) const {
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(placeOn_, MONITOR_DEFAULTTONEAREST), &monitor);
        RECT box;
        GetWindowRect(dialog, &box);
        const RECT& area = monitor.rcMonitor;
        const int width = box.right - box.left, height = box.bottom - box.top;
        SetWindowPos(dialog, nullptr, area.left + (area.right - area.left - width) / 2,
                     area.top + (area.bottom - area.top - height) / 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The file name field is a combo box in some styles of the dialog, an edit in others.
    void TypeName(HWND dialog) const {
        if (typedName_.empty()) return;
        SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, typedName_.c_str());
    }

    static inline DialogPlacement* current_ = nullptr;
    HWND placeOn_;
    std::wstring typedName_;
    HHOOK hook_ = nullptr;
    bool placed_ = false;
};

bool SameFolder(std::wstring_view a, std::wstring_view b) {
    const auto trimmed = [](std::wstring_view path) {
        return path.size() > 3 && path.ends_with(L'\\') ? path.substr(0, path.size() - 1) : path;
    };
    a = trimmed(a);
    b = trimmed(b);
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// Where the dialog opens, and what it offers, so that it never opens in the crowded folder.
struct Opening {
    std::wstring file;           // what the dialog's buffer holds
    std::wstring initialFolder;
    std::wstring typedName;      // put into the name field as it shows
};

Opening OpeningFor(const std::wstring& fileName, const std::wstring& crowdedFolder) {
    const std::size_t cut = fileName.find_last_of(L"\\/");
    const std::wstring name = cut == std::wstring::npos ? fileName : fileName.substr(cut + 1);
    const std::wstring folder = cut == std::wstring::npos ? SystemServices().files.CurrentDirectory() : fileName.substr(0, cut + 1);
    if (crowdedFolder.empty() || !SameFolder(folder, crowdedFolder)) return {fileName, folder, {}};
    const std::vector<std::wstring> levels = FolderLevels(crowdedFolder);
    if (levels.size() < 2) return {fileName, folder, {}};  // a drive's root has no level above
    return {name, LevelPath(crowdedFolder, levels.size() - 2), levels.back() + L"\\" + name};
}

}  // namespace

std::optional<std::wstring> SaveDialog::Execute(HWND owner, HWND placeOn, const std::wstring& listedFolder,
                                                std::size_t listedEntries) {
    const Opening opening = OpeningFor(fileName_, listedEntries >= kCrowded ? listedFolder : std::wstring());
    wchar_t path[kPathRoom] = {};
    opening.file.copy(path, kPathRoom - 1);
    static const wchar_t kFilter[] = L"Текстовые файлы (*.txt)\0*.txt\0Все файлы (*.*)\0*.*\0";
    OPENFILENAMEW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    options.lpstrFilter = kFilter;
    options.nFilterIndex = filterIndex_;
    options.lpstrFile = path;
    options.nMaxFile = kPathRoom;
    options.lpstrDefExt = L"txt";
    // Named always: left to itself, the system opens the folder it remembers from an earlier
    // run, which may be one of a million entries.
    options.lpstrInitialDir = opening.initialFolder.c_str();
    // Saving over a file asks nothing; the dialog may leave the current folder where the
    // list was saved, on which the sizes never depend.
    options.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
    const DialogPlacement placement(placeOn, opening.typedName);
    if (!GetSaveFileNameW(&options)) return std::nullopt;
    fileName_ = path;
    filterIndex_ = options.nFilterIndex;
    return fileName_;
}

}  // namespace quorvel
