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

TForm1::TForm1(Application& application, Services& services, const std::wstring& startFolder,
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
    rebuild_.emplace(worker, ListRebuild::Parts{Handle(), folderScan_, REdit_FList, Lab_Count, CBox_FSize,
                                                {REdit_FList.Handle(), SBut_Copy.Handle(), SBut_Save.Handle()}});
    save_.emplace(Handle(), REdit_FList,
                  std::vector<HWND>{REdit_FList.Handle(), SBut_Copy.Handle(), SBut_Save.Handle(), folderList_.Handle(),
                                    driveCombo_.Handle(), CBox_FSize.Handle()});
    SetFirstControl(folderList_.Handle());

    DLBox.OnChange = [this] { DLBoxChange(); };
    const auto later = [this](UINT work, WPARAM parameter = 0) { PostMessageW(Handle(), work, parameter, 0); };
    folderList_.OnOpen = [later] { later(kOpenEntryLater); };
    driveCombo_.OnChoose = [later](wchar_t letter) { later(kSelectDriveLater, letter); };
    CBox_FSize.OnClick = [this] { DLBoxChange(); };
    SBut_Copy.OnClick = [this] { SBut_CopyClick(); };
    SBut_Save.OnClick = [this] { SBut_SaveClick(); };
    SBut_Help.OnClick = [this] { SBut_HelpClick(); };
    SBut_Close.OnClick = [this] { SBut_CloseClick(); };

    application.Guard([this] { FormCreate(); });
    // The drive list and the folder view are filled before the window first shows,
    // whichever way the launcher shows it.
    application.Guard([this] { ShowFolderScan(); });
    // The first list starts once the folder view waits for its subfolders too: one read of
    // the folder gives both.
    application.Guard([this] { SendMessageW(Handle(), ListRebuild::kStartMessage, 0, 0); });
}

TForm1::~TForm1() {
    save_->Finish();
    rebuild_->Stop();
    DestroyHandle();
}

void TForm1::CreateControls() {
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
    button(SBut_Copy, kIdSButCopy, 216, L"Копировать", pictures_.copy);
    button(SBut_Save, kIdSButSave, 312, L"Сохранить", pictures_.save);
    button(SBut_Help, kIdSButHelp, 408, L"Помощь", pictures_.help);
    button(SBut_Close, kIdSButClose, 504, L"Выход", pictures_.close);
    label(Lab_Drive, kIdLabDrive, 8, 8, L"Диск:");
    label(Lab_Dir, kIdLabDir, 8, 48, L"Папка:");
    label(Lab_File, kIdLabFile, 216, 8, kFilesLabel);
    Lab_Count.Create(form, kIdLabCount, at({6, 338, 203, 13}), L"", SS_CENTER);
    Lab_Count.SetFont(font_.get());
    driveCombo_.Create(form, kIdDCBox, at({8, 24, 200, 19}), font_.get(), at, pictures_);
    folderList_.Create(form, kIdDLBox, at({8, 64, 200, 265}), at, pictures_);
    folderList_.SetFont(font_.get());
    REdit_FList.Create(form, kIdREditFList, at({216, 24, 386, 329}), listFont_.get(), at(kPanelInset), kFilesLabel);
    CBox_FSize.Create(form, kIdCBoxFSize, at({24, 370, 121, 21}), L"Размер файлов", true);
    CBox_FSize.SetFont(font_.get());

    // The order of the windows on top of each other is also the tab order: the windowed
    // controls first, in the tab order, then the others, each later one above the earlier.
    StackTopDown({folderList_.Handle(), CBox_FSize.Handle(), REdit_FList.Handle(), driveCombo_.Handle(),
                  Lab_Count.Handle(), Lab_File.Handle(), Lab_Dir.Handle(), Lab_Drive.Handle(), SBut_Close.Handle(),
                  SBut_Help.Handle(), SBut_Save.Handle(), SBut_Copy.Handle()});
}

void TForm1::FormCreate() { DLBoxChange(); }

bool TForm1::RefusesInput(const MSG& message) const {
    return rebuild_->RefusesInput(message) || save_->RefusesInput(message);
}

void TForm1::SBut_CopyClick() { CopyListText(application_.Handle(), *rebuild_->ListText()); }

void TForm1::SBut_SaveClick() {
    std::optional<std::wstring> path;
    {
        const ModalScope modal;
        path = SD.Execute(application_.Handle(), Handle(), rebuild_->ListedFolder(), rebuild_->ListedLines());
    }
    if (path) save_->Start(*path, rebuild_->ListText());
}

void TForm1::SBut_HelpClick() {
    if (Form2) Form2->ShowAndBringToTop();
}

void TForm1::SBut_CloseClick() { PostMessageW(Handle(), WM_CLOSE, 0, 0); }

// A run that never shows the window never reads the drives or the subfolders.
void TForm1::ShowFolderScan() {
    driveCombo_.Show(DCBox);
    folderList_.Show(DLBox);
}

void TForm1::PaintBevels(HDC dc) {
    for (const Bevel& bevel : kBevels) DrawBevel(dc, ToRect(layout_(bevel.bounds)), bevel.raised);
}

void TForm1::PaintBackground(HDC dc, HWND child) {
    RECT area;
    GetClientRect(child, &area);
    MapWindowPoints(child, Handle(), reinterpret_cast<POINT*>(&area), 2);
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    PaintBevels(dc);
    RestoreDC(dc, saved);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result; rebuild_ && rebuild_->HandleMessage(message, wParam, lParam, result)) return result;
    if (LRESULT result; save_ && save_->HandleMessage(message, wParam, result)) return result;
    switch (message) {
        case kOpenEntryLater: DLBox.OpenEntry(); return 0;
        case kSelectDriveLater: DCBox.SelectDrive(static_cast<wchar_t>(wParam)); return 0;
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
            if (reinterpret_cast<HWND>(lParam) == Lab_Count.Handle()) {
                const HDC dc = reinterpret_cast<HDC>(wParam);
                PaintBackground(dc, Lab_Count.Handle());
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
