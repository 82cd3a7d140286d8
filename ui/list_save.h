#pragma once
// The main window's Save, once the dialog has given a path: the list is written on a
// thread of its own, so that the window keeps painting and answering while a large list
// goes to a slow disk. A save that lasts tells so in the panel; meanwhile the list and the
// controls that would change it take no input, and a close waits for the file to be whole.

#include <windows.h>

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/text_view/list_panel.h"

namespace quorvel {

class ListSave {
public:
    static constexpr UINT kDoneMessage = WM_APP + 20;  // from the save's thread
    static constexpr UINT_PTR kProgressTimer = 2;

    // controls: those that act on the list or would make another (all but Help and Exit).
    ListSave(HWND window, ListPanel& panel, std::vector<HWND> controls)
        : window_(window), panel_(panel), controls_(std::move(controls)) {}
    // A save under way is finished first: the file is never left half-written.
    ~ListSave() { Finish(); }
    ListSave(const ListSave&) = delete;
    ListSave& operator=(const ListSave&) = delete;

    // Writes the list into the file at path; the text is kept alive until it is written.
    void Start(std::wstring path, std::shared_ptr<const std::string> text);
    bool Running() const { return thread_.joinable(); }
    // Waits for a save under way to end, its outcome let go: for a close.
    void Finish();

    bool RefusesInput(const MSG& message) const;
    // The window's messages that are the save's: true when handled. A failed save's error
    // is raised here, on the window's thread.
    bool HandleMessage(UINT message, WPARAM wParam, LRESULT& result);

private:
    void End();

    HWND window_;
    ListPanel& panel_;
    std::vector<HWND> controls_;
    ULONGLONG started_ = 0;
    bool progressShown_ = false;
    std::mutex mutex_;
    std::exception_ptr failure_;  // under the mutex
    std::jthread thread_;
};

}  // namespace quorvel
