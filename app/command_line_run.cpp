#include "app/command_line_run.h"

#include "listing/list_output.h"
#include "platform/message_box.h"

namespace quorvel {

ExitCode RunCommandLine(Application& application, TForm1& form, const FileSystem& files, const Arguments& arguments) {
    const std::wstring folder = arguments[1];
    try {
        if (!FolderExists(files, folder)) {
            ShowMessageBox(form.Handle(), L"Папка \"" + folder + L"\" не найдена.", application.Title(),
                           MB_OK | MB_ICONWARNING);
            return kExitFolderNotFound;
        }
        if (LeavesSizesOut(arguments[3])) form.CBox_FSize.SetChecked(false);
        form.DLBox.SetFolderPath(folder);
        // A relative name lands in the listed folder, the current directory by now.
        SaveListText(arguments[2], form.SList_FList);
        return kExitDone;
    } catch (const std::exception& error) {
        application.ShowException(error);
        return kExitFailed;
    }
}

}  // namespace quorvel
