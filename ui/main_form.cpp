#include "ui/main_form.h"

#include <optional>
#include <utility>

#include "platform/list_output.h"
#include "platform/text_codec.h"
#include "ui/control_ids.h"
#include "ui/controls/modal_scope.h"
#include "ui/help_form.h"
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
    kStartRebuild,      // once the change that asked for the list is over
    kRebuildDone,       // from the rebuild's thread
};

constexpr UINT_PTR kProgressTimer = 1;
// How often the panel tells how far a rebuild got; a rebuild quicker than that shows none.
constexpr UINT kProgressInterval = 250;  // milliseconds

}  // namespace

TForm1::TForm1(Application& application, Services& services, const std::wstring& startFolder)
    : Form(application),
      application_(application),
      folderScan_(services, startFolder),
      font_(PointFont(L"MS Sans Serif", 8, DEFAULT_CHARSET)),
      listFont_(PointFont(L"Courier New", 10, RUSSIAN_CHARSET)),
      layout_(TextHeight(font_.get())),
      // The pictures grow with the text, as everything laid out does.
      pictures_(layout_(16)),
      rebuild_(services, [this] { PostMessageW(Handle(), kRebuildDone, 0, 0); }) {
    CreateForm(L"TForm1", application.Title(), {layout_(kClient.cx), layout_(kClient.cy)});
    CreateControls();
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
    application.Guard([this] { StartWantedRebuild(); });
}

TForm1::~TForm1() {
    rebuild_.Stop();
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

void TForm1::FormCreate() {
    SList_FList.clear();
    DLBoxChange();
}

void TForm1::DLBoxChange() {
    if (!rebuildWanted_) PostMessageW(Handle(), kStartRebuild, 0, 0);
    rebuildWanted_ = true;
    // Nothing chosen in the opened drive list from now on acts on the list to come.
    SendMessageW(driveCombo_.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
}

// Requests made while a change goes on are one rebuild, which reads what the change left.
void TForm1::StartWantedRebuild() {
    if (!rebuildWanted_) return;
    rebuildWanted_ = false;
    ListJob job;
    try {
        // A folder that cannot be read fails here, and leaves the list as it was.
        job = folderScan_.PrepareList(CBox_FSize.Checked());
    } catch (...) {
        if (!rebuild_.Running()) EndRebuild();
        throw;
    }
    // The list of the folder listed last, made again by the size box, keeps the reader's
    // place; a rebuild that replaces a running one keeps the place that one kept.
    if (!rebuild_.Running())
        keptPlace_ = job.folderPath == listedFolder_ ? std::optional(REdit_FList.CurrentPlace()) : std::nullopt;
    // The panel shows the list in place, so it lets go of it first; the old list goes
    // before the new one is made, so that the two lists of a large folder never share memory.
    REdit_FList.SetListText({});
    listedFolder_.clear();
    std::string().swap(SList_FList);
    rebuild_.Start(std::move(job));
    SetTimer(Handle(), kProgressTimer, kProgressInterval, nullptr);
}

void TForm1::ShowRebuiltList() {
    std::optional<ListResult> result;
    try {
        result = rebuild_.TakeResult();
    } catch (...) {
        EndRebuild();
        throw;
    }
    // A newer request takes its place, or it was called off.
    if (!result || rebuildWanted_) return;
    const std::wstring folder = result->folderPath;
    ListDocument document = folderScan_.TakeList(std::move(*result));
    SList_FList = std::move(document.text);
    REdit_FList.SetListText(SList_FList, std::exchange(keptPlace_, std::nullopt));
    listedFolder_ = folder;
    countCaption_ = FromCp1251(document.countCaption);
    EndRebuild();
}

// While a rebuild lasts, the panel tells how far it got, in place of the list, and the
// count waits for the new list.
void TForm1::ShowProgress() {
    if (!rebuild_.Running()) return;
    const RebuildProgress progress = rebuild_.Progress();
    if (!progressShown_) Lab_Count.SetText(L"");
    progressShown_ = true;
    REdit_FList.SetProgressLine(ProgressLine(progress));
    if (progress.hourglass != hourglass_) {
        hourglass_ = progress.hourglass;
        ShowPointer();
    }
}

void TForm1::EndRebuild() {
    KillTimer(Handle(), kProgressTimer);
    if (progressShown_) REdit_FList.SetProgressLine({});
    progressShown_ = false;
    Lab_Count.SetText(countCaption_);
    if (hourglass_) {
        hourglass_ = false;
        ShowPointer();
    }
}

// The pointer shows the window's state at once, not at the next move of the mouse.
void TForm1::ShowPointer() {
    POINT at;
    GetCursorPos(&at);
    const HWND under = WindowFromPoint(at);
    if (!under || (under != Handle() && !IsChild(Handle(), under))) return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

// While a rebuild runs, the controls that would start another or act on the list take no
// keys and no clicks: nothing given meanwhile acts on the list that comes. The window can
// still be moved, minimised and closed, and Help still opens.
bool TForm1::RefusesInput(const MSG& message) const {
    if (!Rebuilding()) return false;
    const UINT m = message.message;
    // The system's keys move, minimise and close the window; Shift+F10 among them opens a
    // control's menu.
    const bool systemKey = m == WM_SYSKEYDOWN || m == WM_SYSKEYUP || m == WM_SYSCHAR || m == WM_SYSDEADCHAR;
    const bool menuKey = m == WM_SYSKEYDOWN && message.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
    const bool keys = (m >= WM_KEYFIRST && m <= WM_KEYLAST && !systemKey) || menuKey;
    const bool clicks = (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCXBUTTONDBLCLK);
    if (!keys && !clicks) return false;
    for (const HWND control : {folderList_.Handle(), driveCombo_.Handle(), CBox_FSize.Handle(), REdit_FList.Handle(),
                               SBut_Copy.Handle(), SBut_Save.Handle()})
        if (message.hwnd == control || IsChild(control, message.hwnd)) return true;
    return false;
}

void TForm1::SBut_CopyClick() { CopyListText(application_.Handle(), SList_FList); }

void TForm1::SBut_SaveClick() {
    std::optional<std::wstring> path;
    {
        const ModalScope modal;
        path = SD.Execute(application_.Handle(), Handle());
    }
    if (path) SaveListText(*path, SList_FList);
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
    switch (message) {
        case kOpenEntryLater: DLBox.OpenEntry(); return 0;
        case kSelectDriveLater: DCBox.SelectDrive(static_cast<wchar_t>(wParam)); return 0;
        case kStartRebuild: StartWantedRebuild(); return 0;
        case kRebuildDone: ShowRebuiltList(); return 0;
        case WM_TIMER:
            if (wParam != kProgressTimer) break;
            ShowProgress();
            return 0;
        case WM_SETCURSOR:
            if (!hourglass_ || LOWORD(lParam) != HTCLIENT) break;
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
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
            rebuild_.Stop();  // the close is obeyed at once, whatever the rebuild was doing
            DestroyWindow(Handle());
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
