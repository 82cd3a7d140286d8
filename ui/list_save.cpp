#include "ui/list_save.h"

#include "platform/list_output.h"

namespace quorvel {
namespace {
// As for a list's making: a save quicker than that shows no progress.
constexpr UINT kProgressInterval = 250;  // milliseconds
}  // namespace

void ListSave::Start(std::wstring path, std::shared_ptr<const std::string> text) {
    Finish();
    failure_ = nullptr;
    started_ = GetTickCount64();
    thread_ = std::jthread([this, path = std::move(path), text = std::move(text)] {
        std::exception_ptr failure;
        try {
            SaveListText(path, *text);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            failure_ = failure;
        }
        PostMessageW(window_, kDoneMessage, 0, 0);
    });
    SetTimer(window_, kProgressTimer, kProgressInterval, nullptr);
}

void ListSave::Finish() {
    if (thread_.joinable()) thread_.join();
    End();
}

void ListSave::End() {
    KillTimer(window_, kProgressTimer);
    if (progressShown_) panel_.SetProgressLine({});
    progressShown_ = false;
}

// While the list is written, nothing may change it or act on it: the panel, the buttons
// and the controls that make another list take no keys and no clicks; Tab and the
// system's keys still work, and Help and Exit.
bool ListSave::RefusesInput(const MSG& message) const {
    if (!Running()) return false;
    const UINT m = message.message;
    const bool tab = (m == WM_KEYDOWN || m == WM_KEYUP) ? message.wParam == VK_TAB : m == WM_CHAR && message.wParam == L'\t';
    const bool keys = m >= WM_KEYFIRST && m <= WM_KEYLAST && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP &&
                      m != WM_SYSCHAR && m != WM_SYSDEADCHAR && !tab;
    const bool clicks = (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCXBUTTONDBLCLK);
    if (!keys && !clicks) return false;
    for (const HWND control : controls_)
        if (message.hwnd == control || IsChild(control, message.hwnd)) return true;
    return false;
}

bool ListSave::HandleMessage(UINT message, WPARAM wParam, LRESULT& result) {
    result = 0;
    if (message == WM_TIMER && wParam == kProgressTimer) {
        if (!Running()) return true;
        const ULONGLONG seconds = (GetTickCount64() - started_) / 1000;
        panel_.SetProgressLine(L"Запись списка, прошло секунд: " + std::to_wstring(seconds));
        progressShown_ = true;
        return true;
    }
    if (message != kDoneMessage) return false;
    if (!Running()) return true;  // finished already, for a close
    Finish();
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mutex_);
        failure = std::exchange(failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
    return true;
}

}  // namespace quorvel
