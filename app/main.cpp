// The program's entry: without arguments the main window opens; with a folder and a file
// on the command line, the list is written and the program ends without a window.

#include <windows.h>
#include <commctrl.h>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "platform/system_services.h"
#include "resources/resource_ids.h"
#include "ui/application.h"
#include "ui/help_form.h"
#include "ui/main_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    using namespace quorvel;
    InitCommonControls();
    Application application(L"Quorvel  ver 1.0", IDI_QUORVEL);
    const Arguments arguments(GetCommandLineW());
    const bool commandLine = arguments.Count() > 0;
    application.SetShowMainForm(!commandLine);

    Services& services = SystemServices();
    TForm1 form1(application, services, services.files.CurrentDirectory());
    if (commandLine) return form1.Created() ? RunCommandLine(application, form1, services.files, arguments) : kExitFailed;
    TForm2 form2(application);
    form1.Form2 = &form2;
    return application.Run(form1, showCommand);
}
