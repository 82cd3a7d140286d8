// A save in a process of its own, for the tests to end from outside or to run beside
// another save:
//   interrupted_save PATH
//       begins writing a large list into a pending file, as a save does, and is killed
//       halfway, as by a user ending it: the system is to leave nothing of the file behind;
//   interrupted_save save PATH SIZE LETTER [replacement] [EVENT]
//       writes SIZE bytes of LETTER as the content of the file at PATH, as a save does,
//       once the named event is set when one is given; with "replacement" by the
//       replacement even where the rights do not carry over (under Wine). Its exit code
//       tells the outcome: 0 written, 1 the file could not be made or opened, 2 not written
//       in full.

#include <windows.h>

#include <string>

#include "platform/file_writer.h"
#include "platform/pending_file.h"

namespace {

int KilledWhileWriting(const wchar_t* path) {
    const quorvel::PendingFile file(path, FILE_ATTRIBUTE_NORMAL);
    if (!file) return 1;
    const std::string megabyte(1u << 20, 'x');
    for (int i = 0; i < 4; ++i) {
        DWORD written = 0;
        WriteFile(file.Handle(), megabyte.data(), static_cast<DWORD>(megabyte.size()), &written, nullptr);
    }
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
}

int Save(int argc, wchar_t** argv) {
    const std::wstring path = argv[2];
    const std::string content(std::stoul(argv[3]), static_cast<char>(argv[4][0]));
    quorvel::Replacement way = quorvel::Replacement::WhereTheRightsCarryOver;
    int next = 5;
    if (next < argc && std::wstring(argv[next]) == L"replacement") {
        way = quorvel::Replacement::EvenWithoutTheRights;
        ++next;
    }
    if (next < argc) {
        struct Event {
            HANDLE handle;
            ~Event() {
                if (handle) CloseHandle(handle);
            }
        } const start{OpenEventW(SYNCHRONIZE, FALSE, argv[next])};
        if (!start.handle || WaitForSingleObject(start.handle, 30000) != WAIT_OBJECT_0) return 9;
    }
    switch (quorvel::ReplaceFileContent(path, content, way)) {
        case quorvel::WriteOutcome::Written: return 0;
        case quorvel::WriteOutcome::CannotCreate: return 1;
        case quorvel::WriteOutcome::CannotWrite: return 2;
    }
    return 9;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2) return KilledWhileWriting(argv[1]);
    if (argc >= 5 && std::wstring(argv[1]) == L"save") return Save(argc, argv);
    return 9;
}
