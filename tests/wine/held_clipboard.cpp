/*
 * Starts the separate clipboard_holder.exe beside the test executable and waits until it signals,
 * through a named event, that it holds the clipboard. The destructor signals a second named event
 * to release it and waits for the holder to exit.
 */
#include "tests/wine/held_clipboard.h"

#include <stdexcept>
#include <string>

namespace quorvel::testing {

HeldClipboard::HeldClipboard()
    : held_(CreateEventW(nullptr, TRUE, FALSE, L"QuorvelTestClipboardHeld")),
      release_(CreateEventW(nullptr, TRUE, FALSE, L"QuorvelTestClipboardRelease")) {
    // CreateEventW opens an existing event of the same name without applying its initial state, so
    // both are reset to stop a signal left over from an earlier run from counting as held.
    ResetEvent(held_);
    ResetEvent(release_);
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring holder(self);
    // Keeps everything up to the last backslash of this executable's path, so the holder is
    // expected in the same folder.
    holder = holder.substr(0, holder.rfind(L'\\')) + L"\\clipboard_holder.exe";
    STARTUPINFOW startup{sizeof startup};
    if (!CreateProcessW(holder.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &holder_) ||
        WaitForSingleObject(held_, 20000) != WAIT_OBJECT_0)
        throw std::runtime_error("the clipboard holder did not take the clipboard");
}

HeldClipboard::~HeldClipboard() {
    SetEvent(release_);
    WaitForSingleObject(holder_.hProcess, 20000);
    CloseHandle(holder_.hProcess);
    CloseHandle(holder_.hThread);
    CloseHandle(held_);
    CloseHandle(release_);
}

}  // namespace quorvel::testing
