#include "app/command_line_run.h"

#include <optional>

#include "app/program.h"
#include "app/start_folder.h"
#include "listing/folder_scan.h"
#include "platform/list_output.h"
#include "platform/message_box.h"
#include "platform/system_services.h"
#include "resources/resource_ids.h"
#include "ui/application.h"

namespace quorvel {
namespace {

// Every folder name but a full path ("C:\...", "\\server\...") counts from the start folder.
bool CountsFromTheStartFolder(const std::wstring& name) {
    const auto separator = [&](std::size_t at) { return at < name.size() && (name[at] == L'\\' || name[at] == L'/'); };
    const bool drive = name.size() >= 2 && name[1] == L':' && separator(2);
    return !drive && !(separator(0) && separator(1));
}

}  // namespace

ExitCode RunCommandLine(const Arguments& arguments) {
    // The boxes are owned by the application's window, as in the windowed run; it is made
    // only when a box must be shown.
    std::optional<Application> application;
    const auto owner = [&] {
        if (!application) application.emplace(kProgramTitle, IDI_QUORVEL);
        return application->Handle();
    };
    const ErrorDisplay errors(kProgramTitle, owner);
    const std::wstring folder = arguments[1];
    ExitCode result = kExitDone;
    const auto folderNotFound = [&] {
        ShowMessageBox(owner(), L"Папка \"" + folder + L"\" не найдена.", kProgramTitle, MB_OK | MB_ICONWARNING);
        result = kExitFolderNotFound;
    };
    const bool done = errors.Guard([&] {
        // Relative names count from the folder the run was started in.
        ReturnToStartFolder();
        Services& services = SystemServices();
        const std::wstring start = services.files.CurrentDirectory();
        // A start folder deleted before the run still answers for "." and the names that
        // count from it, the system holding it open, but has no path by which the scan
        // could enter it again: for the run those names are not found.
        if (!FolderExists(services.files, folder) ||
            (CountsFromTheStartFolder(folder) && !FolderExists(services.files, start)))
            return folderNotFound();
        // A list that no file can take is not made: the folder is not read for it.
        CheckListFileName(arguments[2]);
        // The scan begins at the start folder, against which relative names resolve, and
        // reads only the folder asked for.
        FolderScan scan(services, start);
        scan.folders.SetFolderPath(folder);
        const ListDocument list = scan.Document(!LeavesSizesOut(arguments[3]));
        // A relative name lands in the listed folder, the current directory by now.
        SaveListText(arguments[2], list.text);
    });
    return done ? result : kExitFailed;
}

}  // namespace quorvel
