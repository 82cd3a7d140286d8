#include "ui/help_window.h"

#include "platform/shell.h"
#include "ui/control_ids.h"
#include "ui/help_links.h"
#include "ui/help_text.h"

namespace quorvel {
namespace {

constexpr SIZE kClient{392, 423};
constexpr COLORREF kTeal = RGB(0, 128, 128), kYellow = RGB(255, 255, 0), kLime = RGB(0, 255, 0),
                   kAqua = RGB(0, 255, 255);

std::wstring HelpText() {
    std::wstring text;
    for (const wchar_t* line : kHelpLines) (text += line) += L"\r\n";
    text.resize(text.size() - 2);  // 38 lines: a line end after the last would make a 39th
    return text;
}

int WidthOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r.right - r.left;
}

}  // namespace

TForm2::TForm2(Application& application)
    : Form(application),
      application_(application),
      windowFont_(PointFont(L"MS Sans Serif", 8, DEFAULT_CHARSET)),
      layout_(TextHeight(windowFont_.get())),
      textFont_(PointFont(L"Tahoma", 9, RUSSIAN_CHARSET)),
      nameFont_(PointFont(L"Times New Roman", 14, RUSSIAN_CHARSET, FW_BOLD)),
      linkFont_(PointFont(L"Tahoma", 9, RUSSIAN_CHARSET, FW_NORMAL, true)) {
    CreateForm(L"TForm2", L"Помощь", {layout_(kClient.cx), layout_(kClient.cy)});

    const Layout& at = layout_;
    Memo1.Create(Handle(), kIdMemo1, at({0, 0, 392, 423}), HelpText());
    Memo1.SetFont(textFont_.get());
    Memo1.SetColours(kYellow, kTeal);
    Pan_Info.Create(Handle(), kIdPanInfo, at({0, 1, 373, 74}), kTeal);
    StackTopDown({Pan_Info.Handle(), Memo1.Handle()});  // the panel lies over the text
    SetFirstControl(Memo1.Handle());

    const HWND panel = Pan_Info.Handle();
    Lab_TownDate.Create(panel, kIdLabTownDate, at({8, 40, 357, 14}), L"");
    Lab_Site.Create(panel, kIdLabSite, at({96, 32, 176, 16}), L"", SS_CENTER);
    Lab_Post.Create(panel, kIdLabPost, at({96, 52, 176, 16}), kAuthorName, SS_CENTER);
    const SIZE name = TextExtent(nameFont_.get(), application.Title());
    Lab_PName.Create(panel, kIdLabPName, {0, at(8), name.cx, name.cy}, application.Title());
    StackTopDown({Lab_PName.Handle(), Lab_Post.Handle(), Lab_Site.Handle(), Lab_TownDate.Handle()});
    Lab_TownDate.SetFont(textFont_.get());
    Lab_TownDate.SetColours(kYellow, kTeal);
    for (Label* link : {&Lab_Site, &Lab_Post}) {
        link->SetFont(linkFont_.get());
        link->SetColours(kLime, kTeal);
    }
    Lab_PName.SetFont(nameFont_.get());
    Lab_PName.SetColours(kAqua, kTeal);
    Lab_Site.OnClick = [this] { Lab_SiteClick(); };
    Lab_Post.OnClick = [this] { Lab_PostClick(); };
    hints_.Create(Handle(), at(400));

    FormCreate();
}

void TForm2::FormCreate() {
    Lab_Site.SetText(kSiteAddress);
    hints_.Add(Lab_Site.Handle(), std::wstring(L"Посетить сайт автора:\r\n") + kSiteAddress);
    hints_.Add(Lab_Post.Handle(), std::wstring(L"Написать автору:\r\n") + kMailAddress);

    // The panel spans from just inside the text's left border to the start of its scroll bar:
    // the system's metrics are in pixels already, and the one pixel either way overlaps the
    // panel's own one-pixel border with the text's edge.
    const int edge = GetSystemMetrics(SM_CYEDGE), scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    RECT memo;
    GetWindowRect(Memo1.Handle(), &memo);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&memo), 2);
    const int panelWidth = (memo.right - memo.left) - scrollBar - 2 * edge + 1;
    SetWindowPos(Pan_Info.Handle(), nullptr, edge + memo.left - 1, layout_(1), panelWidth, layout_(74),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    // The place at the left, the month and year at the right, blanks between across the panel.
    std::wstring townDate = kTown;
    const std::wstring monthYear = kMonthYear;
    const int span = layout_(357);
    while (TextExtent(textFont_.get(), townDate + L' ' + monthYear).cx < span) townDate += L' ';
    townDate += L' ' + monthYear;
    Lab_TownDate.SetText(townDate);
    const SIZE size = TextExtent(textFont_.get(), townDate);
    SetWindowPos(Lab_TownDate.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The product's name centred on the panel's outer width.
    SetWindowPos(Lab_PName.Handle(), nullptr, (panelWidth - WidthOf(Lab_PName.Handle())) / 2, layout_(8), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm2::ShowAndBringToTop() {
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_SHOWMINNOACTIVE : SW_SHOW);
    BringWindowToTop(Handle());
}

void TForm2::Lab_SiteClick() { OpenAddress(Handle(), SiteLink(kSiteAddress)); }

void TForm2::Lab_PostClick() { OpenAddress(Handle(), MailLink(kMailAddress, application_.Title())); }

void TForm2::FormKeyDown(WPARAM key) {
    if (key == VK_ESCAPE) PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:  // not the main window: closing hides it, with its text, scroll position and place
            ShowWindow(Handle(), SW_HIDE);
            return 0;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
