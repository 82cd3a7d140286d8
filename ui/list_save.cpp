#include "ui/list_save.h"

#include "platform/list_output.h"
#include "ui/held_input.h"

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
// and the controls that make another list wait; Help and Exit still work.
bool ListSave::RefusesInput(const MSG& message) const { return Running() && IsInputFor(message, controls_); }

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
