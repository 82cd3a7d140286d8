// The program's entry: without arguments the main window opens; with a folder and a file
// on the command line, the list is written and the program ends without a window.

#include <windows.h>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "app/window_run.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    using namespace quorvel;
    // Libraries loaded later come from the system folder only, never from beside the program.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    const Arguments arguments(GetCommandLineW());
    if (arguments.Count() > 0) return RunCommandLine(arguments);
    return RunWindows(showCommand);
}
