#pragma once
// Runs the real program with a raw command line, as a user's script would, and answers
// its message boxes: what each box said is recorded, OK is pressed, and the exit code
// is kept.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    std::string icon;  // "warning", "error" or "other", from the colours on screen
};

struct RunResult {
    DWORD exitCode = 0;
    std::vector<MessageBoxSeen> boxes;
    bool mainWindowShown = false;
};

// The program's path comes from QUORVEL_EXE. A shown main window is closed, as a user
// would close it.
RunResult Launch(const std::wstring& arguments, const std::wstring& currentFolder);

// A run that shows no box, watched as a debugger watches it: its exit code and the file
// name of every library loaded into it, in lower case, as the system loaded them.
struct LibrariesOfRun {
    DWORD exitCode = 0;
    std::vector<std::wstring> libraries;
};
LibrariesOfRun LaunchWatchingLibraries(const std::wstring& arguments, const std::wstring& currentFolder);

// A run ended from outside, as a user ends a program (TerminateProcess), as soon as a
// watch over the files it writes sees what it waits for; polled as fast as it answers.
// Gives the exit code: the one passed when the run was ended, the program's own when it
// ended first. A run that is not done within a minute is ended and reported.
DWORD LaunchEndedWhen(const std::wstring& arguments, const std::wstring& currentFolder,
                      const std::function<bool()>& seen, DWORD endedCode);

// The same, started by a Linux shell whose current folder, the one given, is deleted just
// before: as a user's script run from a folder removed meanwhile starts it. Wine then
// holds the folder open but has no path for it. Only for a run that waits at a box: the
// program is found among the processes once it runs.
RunResult LaunchFromADeletedFolder(const std::wstring& arguments, const std::wstring& folder);

std::wstring QuorvelPath();
std::wstring Environment(const wchar_t* name);

}  // namespace quorvel::testing
