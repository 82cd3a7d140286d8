#pragma once
// The run that writes the list of the folder named on the command line into a file. It
// makes no window: only a box, when one must be shown, has a small hidden owner.

#include "app/command_line.h"
#include "app/exit_code.h"

namespace quorvel {

ExitCode RunCommandLine(const Arguments& arguments);

}  // namespace quorvel
