/*
 * Asks the shell to open an address with its default program, in a normally shown window.
 */
#include "platform/shell.h"

#include <shellapi.h>

namespace quorvel {

void OpenAddress(HWND owner, const std::wstring& address) {
    ShellExecuteW(owner, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace quorvel
