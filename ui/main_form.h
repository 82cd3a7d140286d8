#pragma once
// The main window: the drive list, the folder view and the hidden file list that choose
// the folder, the count, the size box, and the list of the folder's files.

#include <string>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "platform/services.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/window.h"

namespace quorvel {

class TForm1 : public Window {
public:
    // Creates the window, hidden, with its controls, then runs FormCreate.
    TForm1(Application& application, Services& services, const std::wstring& startFolder);

    // Whether FormCreate ran to its end.
    bool Created() const { return created_; }

    DriveList DCBox;
    FolderView DLBox;
    FileList FLBox;
    Label Lab_Count;
    CheckBox CBox_FSize;
    // The list text of the current list: every line ended by CR LF.
    std::string SList_FList;

    // Rebuild: the count, the list and the panel for the folder the folder view holds.
    void DLBoxChange();

private:
    void FormCreate();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Application& application_;
    Services& services_;
    bool created_ = false;
};

}  // namespace quorvel
