#include "ui/save_dialog.h"

#include <commdlg.h>

#include <string_view>

namespace quorvel {
namespace {

// The system's dialog holds at most this many characters of path, NUL included.
constexpr DWORD kPathRoom = 260;

// Centres the dialog across the monitor of a window, a third of the way down, as it is
// first shown, at its final size. A hook of the dialog itself would make the system fall
// back to the old style of dialog; a hook on the thread sees the dialog's window without
// touching it.
class DialogPlacement {
public:
    explicit DialogPlacement(HWND placeOn) : placeOn_(placeOn) {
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

    static inline DialogPlacement* current_ = nullptr;
    HWND placeOn_;
    HHOOK hook_ = nullptr;
    bool placed_ = false;
};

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
    // Saving over a file asks nothing; the dialog may leave the current folder where the
    // list was saved, on which the sizes never depend.
    options.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
    const DialogPlacement placement(placeOn);
    if (!GetSaveFileNameW(&options)) return std::nullopt;
    fileName_ = path;
    filterIndex_ = options.nFilterIndex;
    return fileName_;
}

}  // namespace quorvel
