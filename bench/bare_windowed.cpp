// A windowed program that does nothing but write one small file: what starting a program
// costs. Built twice: with the import table of Quorvel.exe, and with the libraries of its
// windows imported at the start as well (WINDOW_LIBRARIES).
// Usage: bare_windowed.exe OUTFILE

#include <windows.h>

#ifdef WINDOW_LIBRARIES
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <winnetwk.h>

// Never called: its calls only put the libraries in the import table.
void ImportTheWindowLibraries() {
    MessageBoxW(nullptr, L"", L"", 0);
    GetStockObject(0);
    InitCommonControls();
    GetSaveFileNameW(nullptr);
    ShellExecuteW(nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    TransparentBlt(nullptr, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    WNetGetConnectionW(nullptr, nullptr, nullptr);
    CoUninitialize();
    RegCloseKey(nullptr);
}
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The file is what follows the program's name, which may be quoted.
    const wchar_t* path = GetCommandLineW();
    if (*path == L'"') {
        do ++path;
        while (*path && *path != L'"');
        if (*path) ++path;
    } else {
        while (*path > L' ') ++path;
    }
    while (*path == L' ' || *path == L'\t') ++path;
    if (!*path) return 3;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, "list\r\n", 6, &written, nullptr);
    CloseHandle(file);
#ifdef WINDOW_LIBRARIES
    if (written == 12345) ImportTheWindowLibraries();
#endif
    return 0;
}
