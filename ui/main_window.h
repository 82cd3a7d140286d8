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

class HelpWindow;

class MainWindow : public Form, private BackgroundPainter {
public:
    // Creates the window, hidden, with its controls, then runs OnCreate, fills the drive
    // list and the folder view, and starts the first list, which fills in once the window
    // shows. The worker makes the window's lists; it may already make the first one.
    MainWindow(Application& application, Services& services, const std::wstring& startFolder, RebuildWorker& worker);
    ~MainWindow() override;

private:
    Application& application_;
    FolderScan folderScan_;
    // What the controls draw with, made before them and gone after them.
    Font font_;
    Font listFont_;
    Layout layout_;
    Pictures pictures_;

public:
    // Help opens this window; the start-up makes it after this one.
    void SetHelpWindow(HelpWindow& help) { helpWindow_ = &help; }

private:
    // Rebuild: the count, the list and the panel for the folder the folder view holds, made
    // by the window's rebuild (ui/list_rebuild.h) once the change that asks for it is over.
    void OnFolderChanged() { rebuild_->Request(); }
    void OnCreate();
    void OnCopyClick();
    void OnSaveClick();
    void OnHelpClick();
    void OnExitClick();

    void CreateControls();
    void ShowFolderScan();
    bool RefusesInput(const MSG& message) const override;
    void PaintBackground(HDC dc, HWND child) override;
    void PaintBevels(HDC dc);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Label driveLabel_, folderLabel_, filesLabel_, countLabel_;
    CheckBox sizeBox_;
    ListPanel listPanel_;
    SpeedButton copyButton_, saveButton_, helpButton_, exitButton_;
    SaveDialog saveDialog_;
    HelpWindow* helpWindow_ = nullptr;
    DriveCombo driveList_;    // shows the folder scan's drives
    FolderList folderView_;   // shows the folder scan's folders

    // Made once the controls are there.
    std::optional<ListRebuild> rebuild_;
    std::optional<ListSave> save_;
};

}  // namespace quorvel
