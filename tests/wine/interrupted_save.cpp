// Begins writing a large list into a pending file, as a save does, and is killed halfway,
// as by a user ending it: the system is to leave nothing of the file behind.

#include <windows.h>

#include <string>

#include "platform/pending_file.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const quorvel::PendingFile file(argv[1], FILE_ATTRIBUTE_NORMAL);
    if (!file) return 1;
    const std::string megabyte(1u << 20, 'x');
    for (int i = 0; i < 4; ++i) {
        DWORD written = 0;
        WriteFile(file.Handle(), megabyte.data(), static_cast<DWORD>(megabyte.size()), &written, nullptr);
    }
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
}
