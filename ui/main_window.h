#pragma once
// The main window: the drive list and the folder view on the left, the list panel on the
// right, the count and the size box under the folder view, and Copy, Save, Help and Exit
// along the bottom edge.

#include <optional>
#include <string>

#include "listing/folder_scan.h"
#include "platform/services.h"
#include "ui/application.h"
#include "ui/controls/bevel.h"
#include "ui/controls/control.h"
#include "ui/controls/form.h"
#include "ui/controls/gdi.h"
#include "ui/controls/layout.h"
#include "ui/controls/speed_button.h"
#include "ui/controls/window.h"
#include "ui/drive_combo.h"
#include "ui/folder_list.h"
#include "ui/pictures.h"
#include "ui/list_rebuild.h"
#include "ui/list_save.h"
#include "ui/rebuild_worker.h"
#include "ui/save_dialog.h"
#include "ui/text_view/list_panel.h"

namespace quorvel {

class TForm2;

class TForm1 : public Form, private BackgroundPainter {
public:
    // Creates the window, hidden, with its controls, then runs FormCreate, fills the drive
    // list and the folder view, and starts the first list, which fills in once the window
    // shows. The worker makes the window's lists; it may already make the first one.
    TForm1(Application& application, Services& services, const std::wstring& startFolder, RebuildWorker& worker);
    ~TForm1() override;

private:
    Application& application_;
    FolderScan folderScan_;
    // What the controls draw with, made before them and gone after them.
    Font font_;
    Font listFont_;
    Layout layout_;
    Pictures pictures_;

public:
    // The folder scan: which folder is listed and its files.
    DriveList& DCBox = folderScan_.drives;
    FolderView& DLBox = folderScan_.folders;
    FileList& FLBox = folderScan_.files;

    Label Lab_Drive, Lab_Dir, Lab_File, Lab_Count;
    CheckBox CBox_FSize;
    ListPanel REdit_FList;
    SpeedButton SBut_Copy, SBut_Save, SBut_Help, SBut_Close;
    SaveDialog SD;
    // The help window, once the start-up has made it.
    TForm2* Form2 = nullptr;

    // Rebuild: the count, the list and the panel for the folder the folder view holds, made
    // by the window's rebuild (ui/list_rebuild.h) once the change that asks for it is over.
    void DLBoxChange() { rebuild_->Request(); }

private:
    void FormCreate();
    void SBut_CopyClick();
    void SBut_SaveClick();
    void SBut_HelpClick();
    void SBut_CloseClick();

    void CreateControls();
    void ShowFolderScan();
    bool RefusesInput(const MSG& message) const override;
    void PaintBackground(HDC dc, HWND child) override;
    void PaintBevels(HDC dc);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    DriveCombo driveCombo_;  // shows DCBox
    FolderList folderList_;  // shows DLBox

    // Made once the controls are there.
    std::optional<ListRebuild> rebuild_;
    std::optional<ListSave> save_;
};

}  // namespace quorvel
