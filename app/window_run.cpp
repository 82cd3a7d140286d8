#include "app/window_run.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "app/exit_code.h"
#include "app/program.h"
#include "app/start_folder.h"
#include "platform/system_services.h"
#include "resources/resource_ids.h"
#include "ui/application.h"
#include "ui/error_display.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/rebuild_worker.h"

namespace quorvel {
namespace {

// The start folder's list, as the window asks for it at first: the size box ticked, the
// folder view waiting for the subfolders. Read by its full path, so the program stays
// outside the folder until the libraries of the windows are loaded.
ListJob FirstList(const std::wstring& startFolder) { return {startFolder, startFolder, true, nullptr, true}; }

}  // namespace

int RunWindows(int showCommand) {
    Services& services = SystemServices();
    // The first list is read while the libraries of the windows load and the windows are
    // made; the window takes it on when it asks for the same list.
    RebuildWorker worker(services);
    worker.Start(FirstList(StartFolder()));
    // Loads the libraries of the windows, and theirs, before the program goes back to its
    // start folder.
    InitCommonControls();
    // The shell, which opens the help window's links, expects COM on the thread that calls it.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int exitCode = kExitFailed;
    // Windows that cannot be made end the run with a box of their own, owned by no window.
    const ErrorDisplay startFailure(kProgramTitle, [] { return HWND{}; });
    startFailure.Guard([&] {
        ReturnToStartFolder();
        Application application(kProgramTitle, IDI_QUORVEL);
        MainWindow mainWindow(application, services, services.files.CurrentDirectory(), worker);
        HelpWindow helpWindow(application);
        mainWindow.SetHelpWindow(helpWindow);
        exitCode = application.Run(mainWindow, showCommand);
    });
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}

}  // namespace quorvel
