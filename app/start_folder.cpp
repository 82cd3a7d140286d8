#include "app/start_folder.h"

#include <windows.h>

#include <iterator>

#include "listing/folder_error.h"
#include "platform/system_services.h"

namespace quorvel {
namespace {

// Filled before the C runtime starts: plain data, as long as the longest path.
wchar_t startFolder[32768];
bool leftStartFolder = false;

// Leaves only a folder that can be entered again: it must open as entering opens it.
void NTAPI LeaveStartFolder(PVOID, DWORD reason, PVOID) {
    if (reason != DLL_PROCESS_ATTACH) return;
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(std::size(startFolder)), startFolder);
    if (length == 0 || length >= std::size(startFolder)) return;
    const HANDLE folder = CreateFileW(startFolder, FILE_TRAVERSE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return;
    CloseHandle(folder);
    wchar_t system[MAX_PATH];
    const UINT systemLength = GetSystemDirectoryW(system, MAX_PATH);
    if (systemLength == 0 || systemLength >= MAX_PATH) return;
    leftStartFolder = SetCurrentDirectoryW(system) != FALSE;
}

}  // namespace

std::wstring StartFolder() {
    if (leftStartFolder) return startFolder;
    return SystemServices().files.CurrentDirectory();
}

void ReturnToStartFolder() {
    if (!leftStartFolder) return;
    if (!SetCurrentDirectoryW(startFolder)) throw FolderError(GetLastError());
    leftStartFolder = false;
}

}  // namespace quorvel

// The system runs it as it loads the program, before the C runtime starts and before the
// runtime asks for its library.
extern "C" {
__attribute__((section(".CRT$XLB"), used)) PIMAGE_TLS_CALLBACK quorvelLeaveStartFolder = quorvel::LeaveStartFolder;
}
