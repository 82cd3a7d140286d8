#pragma once
// The run that writes the list of the folder named on the command line into a file,
// without showing a window.

#include "app/command_line.h"
#include "app/exit_code.h"
#include "platform/services.h"
#include "ui/application.h"
#include "ui/main_form.h"

namespace quorvel {

ExitCode RunCommandLine(Application& application, TForm1& form, const FileSystem& files, const Arguments& arguments);

}  // namespace quorvel
