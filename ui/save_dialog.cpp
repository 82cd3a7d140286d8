#include "ui/save_dialog.h"

#include <commdlg.h>

namespace quorvel {
namespace {

// The system's dialog holds at most this many characters of path, NUL included.
constexpr DWORD kPathRoom = 260;

// Centres the dialog across the monitor of the window it opens for, a third of the way down.
UINT_PTR CALLBACK Place(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<const OFNOTIFYW*>(lParam)->hdr.code == CDN_INITDONE) {
        const HWND dialog = GetParent(hook);
        const auto* options = reinterpret_cast<const OFNOTIFYW*>(lParam)->lpOFN;
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(reinterpret_cast<HWND>(options->lCustData), MONITOR_DEFAULTTONEAREST),
                        &monitor);
        RECT box;
        GetWindowRect(dialog, &box);
        const RECT& area = monitor.rcMonitor;
        const int width = box.right - box.left, height = box.bottom - box.top;
        SetWindowPos(dialog, nullptr, area.left + (area.right - area.left - width) / 2,
                     area.top + (area.bottom - area.top - height) / 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return 0;
}

}  // namespace

std::optional<std::wstring> SaveDialog::Execute(HWND owner, HWND placeOn) {
    wchar_t path[kPathRoom] = {};
    fileName_.copy(path, kPathRoom - 1);
    static const wchar_t kFilter[] = L"Текстовые файлы (*.txt)\0*.txt\0Все файлы (*.*)\0*.*\0";
    OPENFILENAMEW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    options.lpstrFilter = kFilter;
    options.nFilterIndex = filterIndex_;
    options.lpstrFile = path;
    options.nMaxFile = kPathRoom;
    options.lpstrDefExt = L"txt";
    // No overwrite prompt and no restoring of the current folder, by design.
    options.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK;
    options.lpfnHook = Place;
    options.lCustData = reinterpret_cast<LPARAM>(placeOn);
    if (!GetSaveFileNameW(&options)) return std::nullopt;
    fileName_ = path;
    filterIndex_ = options.nFilterIndex;
    return fileName_;
}

}  // namespace quorvel
