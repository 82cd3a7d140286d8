// The least a program must do for the job: enumerate a folder with the fastest listing
// Windows has, keep each name (in the ANSI code page) and size, and write them unsorted
// with one write. Usage: limit.exe FOLDER OUTFILE

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 3;
    const std::wstring pattern = std::wstring(argv[1]) + L"\\*.*";
    std::string text;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return 1;
    do {
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
        char name[MAX_PATH * 3];
        const int length = WideCharToMultiByte(CP_ACP, 0, data.cFileName, -1, name, sizeof name, nullptr, nullptr);
        text.append(name, length > 0 ? length - 1 : 0);
        char size[32];
        text.append(size, std::snprintf(size, sizeof size, " %llu\r\n",
                                        (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    HANDLE out = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(out);
    return written == text.size() ? 0 : 2;
}
