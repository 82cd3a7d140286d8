// The write of a list as the command-line run makes it, timed alone: reads a list file
// into memory, then saves it to a new file with the program's own save, and prints the
// seconds the save took. Usage: save_list LIST TARGET
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/list_output.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 3;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) return 4;
    DeleteFileW(argv[2]);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    quorvel::SaveListText(argv[2], text);
    QueryPerformanceCounter(&end);
    std::printf("write %.4f\n", double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    DeleteFileW(argv[2]);
    return 0;
}
