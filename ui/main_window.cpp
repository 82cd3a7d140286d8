#include "ui/main_window.h"

#include <optional>
#include <utility>

#include "platform/list_output.h"
#include "platform/text_codec.h"
#include "ui/control_ids.h"
#include "ui/controls/modal_scope.h"
#include "ui/help_window.h"
#include "ui/progress_text.h"

namespace quorvel {
namespace {

constexpr SIZE kClient{610, 403};
// The room between the list panel's edge and its text.
constexpr int kPanelInset = 1;
// The list panel's label, which is also the panel's name for screen readers.
constexpr wchar_t kFilesLabel[] = L"Файлы:";

// Drawn by the window beneath everything else, in this order.
constexpr Bevel kBevels[] = {
    {{8, 336, 201, 17}, false},   // Bev_Count, around the count
    {{504, 368, 96, 25}, true},   // Bev_Close
    {{408, 368, 96, 25}, true},   // Bev_Help
    {{312, 368, 96, 25}, true},   // Bev_Save
    {{216, 368, 96, 25}, true},   // Bev_Copy
    {{8, 368, 201, 25}, false},   // Bevel1, around the size box
};

RECT ToRect(Bounds b) { return {b.left, b.top, b.left + b.width, b.top + b.height}; }

// Work that a control's notification starts runs after the notification has returned, so
// that no control is reset, and no box opened, from inside its own handler.
enum LaterWork : UINT {
    kOpenEntryLater = WM_APP + 1,
    kSelectDriveLater,  // wParam: the drive letter
};

}  // namespace

MainWindow::MainWindow(Application& application, Services& services, const std::wstring& startFolder,
               RebuildWorker& worker)
    : Form(application),
      application_(application),
      folderScan_(services, startFolder),
      font_(PointFont(L"MS Sans Serif", 8, DEFAULT_CHARSET)),
      listFont_(PointFont(L"Courier New", 10, RUSSIAN_CHARSET)),
      layout_(TextHeight(font_.get())),
      // The pictures grow with the text, as everything laid out does.
      pictures_(layout_(16)) {
    CreateForm(L"TForm1", application.Title(), {layout_(kClient.cx), layout_(kClient.cy)});
    CreateControls();
    rebuild_.emplace(worker, ListRebuild::Parts{Handle(), folderScan_, listPanel_, countLabel_, sizeBox_,
                                                {listPanel_.Handle(), copyButton_.Handle(), saveButton_.Handle()}});
    save_.emplace(Handle(), listPanel_,
                  std::vector<HWND>{listPanel_.Handle(), copyButton_.Handle(), saveButton_.Handle(), folderView_.Handle(),
                                    driveList_.Handle(), sizeBox_.Handle()});
    SetFirstControl(folderView_.Handle());

    folderScan_.folders.OnChange = [this] { OnFolderChanged(); };
    const auto later = [this](UINT work, WPARAM parameter = 0) { PostMessageW(Handle(), work, parameter, 0); };
    folderView_.OnOpen = [later] { later(kOpenEntryLater); };
    driveList_.OnChoose = [later](wchar_t letter) { later(kSelectDriveLater, letter); };
    sizeBox_.OnClick = [this] { OnFolderChanged(); };
    copyButton_.OnClick = [this] { OnCopyClick(); };
    saveButton_.OnClick = [this] { OnSaveClick(); };
    helpButton_.OnClick = [this] { OnHelpClick(); };
    exitButton_.OnClick = [this] { OnExitClick(); };

    application.Guard([this] { OnCreate(); });
    // The drive list and the folder view are filled before the window first shows,
    // whichever way the launcher shows it.
    application.Guard([this] { ShowFolderScan(); });
    // The first list starts once the folder view waits for its subfolders too: one read of
    // the folder gives both.
    application.Guard([this] { SendMessageW(Handle(), ListRebuild::kStartMessage, 0, 0); });
}

MainWindow::~MainWindow() {
    save_->Finish();
    rebuild_->Stop();
    DestroyHandle();
}

void MainWindow::CreateControls() {
    const HWND form = Handle();
    const Layout& at = layout_;
    const auto label = [&](Label& control, int id, int left, int top, const std::wstring& text) {
        const SIZE size = TextExtent(font_.get(), text);  // sized to its text
        control.Create(form, id, {at(left), at(top), size.cx, size.cy}, text);
        control.SetFont(font_.get());
    };
    const auto button = [&](SpeedButton& control, int id, int left, const wchar_t* caption, const Bitmap& picture) {
        control.Create(form, id, at({left, 368, 96, 25}), caption, picture.get(), font_.get(), at(4), *this);
    };

    // In the order of their creation; the windowed controls end up above the others below.
    button(copyButton_, kIdCopyButton, 216, L"Копировать", pictures_.copy);
    button(saveButton_, kIdSaveButton, 312, L"Сохранить", pictures_.save);
    button(helpButton_, kIdHelpButton, 408, L"Помощь", pictures_.help);
    button(exitButton_, kIdExitButton, 504, L"Выход", pictures_.close);
    label(driveLabel_, kIdDriveLabel, 8, 8, L"Диск:");
    label(folderLabel_, kIdFolderLabel, 8, 48, L"Папка:");
    label(filesLabel_, kIdFilesLabel, 216, 8, kFilesLabel);
    countLabel_.Create(form, kIdCountLabel, at({6, 338, 203, 13}), L"", SS_CENTER);
    countLabel_.SetFont(font_.get());
    driveList_.Create(form, kIdDriveList, at({8, 24, 200, 19}), font_.get(), at, pictures_);
    folderView_.Create(form, kIdFolderView, at({8, 64, 200, 265}), at, pictures_);
    folderView_.SetFont(font_.get());
    listPanel_.Create(form, kIdListPanel, at({216, 24, 386, 329}), listFont_.get(), at(kPanelInset), kFilesLabel);
    sizeBox_.Create(form, kIdSizeBox, at({24, 370, 121, 21}), L"Размер файлов", true);
    sizeBox_.SetFont(font_.get());

    // The order of the windows on top of each other is also the tab order: the windowed
    // controls first, in the tab order, then the others, each later one above the earlier.
    StackTopDown({folderView_.Handle(), sizeBox_.Handle(), listPanel_.Handle(), driveList_.Handle(),
                  countLabel_.Handle(), filesLabel_.Handle(), folderLabel_.Handle(), driveLabel_.Handle(), exitButton_.Handle(),
                  helpButton_.Handle(), saveButton_.Handle(), copyButton_.Handle()});
}

void MainWindow::OnCreate() { OnFolderChanged(); }

bool MainWindow::RefusesInput(const MSG& message) const {
    return rebuild_->RefusesInput(message) || save_->RefusesInput(message);
}

void MainWindow::OnCopyClick() { CopyListText(application_.Handle(), *rebuild_->ListText()); }

void MainWindow::OnSaveClick() {
    std::optional<std::wstring> path;
    {
        const ModalScope modal;
        path = saveDialog_.Execute(application_.Handle(), Handle(), rebuild_->ListedFolder(), rebuild_->ListedLines());
    }
    if (path) save_->Start(*path, rebuild_->ListText());
}

void MainWindow::OnHelpClick() {
    if (helpWindow_) helpWindow_->ShowAndBringToTop();
}

void MainWindow::OnExitClick() { PostMessageW(Handle(), WM_CLOSE, 0, 0); }

// A run that never shows the window never reads the drives or the subfolders.
void MainWindow::ShowFolderScan() {
    driveList_.Show(folderScan_.drives);
    folderView_.Show(folderScan_.folders);
}

void MainWindow::PaintBevels(HDC dc) {
    for (const Bevel& bevel : kBevels) DrawBevel(dc, ToRect(layout_(bevel.bounds)), bevel.raised);
}

void MainWindow::PaintBackground(HDC dc, HWND child) {
    RECT area;
    GetClientRect(child, &area);
    MapWindowPoints(child, Handle(), reinterpret_cast<POINT*>(&area), 2);
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    PaintBevels(dc);
    RestoreDC(dc, saved);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result; rebuild_ && rebuild_->HandleMessage(message, wParam, lParam, result)) return result;
    if (LRESULT result; save_ && save_->HandleMessage(message, wParam, result)) return result;
    switch (message) {
        case kOpenEntryLater: folderScan_.folders.OpenEntry(); return 0;
        case kSelectDriveLater: folderScan_.drives.SelectDrive(static_cast<wchar_t>(wParam)); return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                application_.Minimize();
                return 0;
            }
            break;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            PaintBevels(BeginPaint(Handle(), &paint));
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(Handle(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            PaintBevels(reinterpret_cast<HDC>(wParam));
            return 0;
        }
        case WM_CTLCOLORLISTBOX:
            // The lists take the window's colour, the opened drive list included.
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_CTLCOLORSTATIC:
            // The count lies over its frame and lets it show through.
            if (reinterpret_cast<HWND>(lParam) == countLabel_.Handle()) {
                const HDC dc = reinterpret_cast<HDC>(wParam);
                PaintBackground(dc, countLabel_.Handle());
                SetBkMode(dc, TRANSPARENT);
                return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            }
            break;
        case WM_CLOSE:
            rebuild_->Stop();  // the close is obeyed at once, whatever the rebuild was doing
            if (save_->Running()) {
                // but a file being written is finished first: out of sight, never half-written
                ShowWindow(Handle(), SW_HIDE);
                save_->Finish();
            }
            DestroyWindow(Handle());
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
