#pragma once
// How the program's run ended, as its exit code tells the caller.

namespace quorvel {

enum ExitCode : int {
    kExitDone = 0,            // the list file was written, or the window was closed
    kExitFolderNotFound = 1,  // after the folder-not-found box; nothing written
    kExitFailed = 2,          // an error was reported during a command-line run, or no window could be made
};

}  // namespace quorvel
