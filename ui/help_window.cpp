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

HelpWindow::HelpWindow(Application& application)
    : Form(application),
      application_(application),
      windowFont_(PointFont(L"MS Sans Serif", 8, DEFAULT_CHARSET)),
      layout_(TextHeight(windowFont_.get())),
      textFont_(PointFont(L"Tahoma", 9, RUSSIAN_CHARSET)),
      nameFont_(PointFont(L"Times New Roman", 14, RUSSIAN_CHARSET, FW_BOLD)),
      linkFont_(PointFont(L"Tahoma", 9, RUSSIAN_CHARSET, FW_NORMAL, true)) {
    CreateForm(L"TForm2", L"Помощь", {layout_(kClient.cx), layout_(kClient.cy)});

    const Layout& at = layout_;
    usageText_.Create(Handle(), kIdUsageText, at({0, 0, 392, 423}), HelpText());
    usageText_.SetFont(textFont_.get());
    usageText_.SetColours(kYellow, kTeal);
    infoPanel_.Create(Handle(), kIdInfoPanel, at({0, 1, 373, 74}), kTeal);
    StackTopDown({infoPanel_.Handle(), usageText_.Handle()});  // the panel lies over the text
    SetFirstControl(usageText_.Handle());

    const HWND panel = infoPanel_.Handle();
    townDateLabel_.Create(panel, kIdTownDateLabel, at({8, 40, 357, 14}), L"");
    siteLink_.Create(panel, kIdSiteLink, at({96, 32, 176, 16}), L"", SS_CENTER);
    mailLink_.Create(panel, kIdMailLink, at({96, 52, 176, 16}), kAuthorName, SS_CENTER);
    const SIZE name = TextExtent(nameFont_.get(), application.Title());
    productNameLabel_.Create(panel, kIdProductNameLabel, {0, at(8), name.cx, name.cy}, application.Title());
    StackTopDown({productNameLabel_.Handle(), mailLink_.Handle(), siteLink_.Handle(), townDateLabel_.Handle()});
    townDateLabel_.SetFont(textFont_.get());
    townDateLabel_.SetColours(kYellow, kTeal);
    for (Label* link : {&siteLink_, &mailLink_}) {
        link->SetFont(linkFont_.get());
        link->SetColours(kLime, kTeal);
    }
    productNameLabel_.SetFont(nameFont_.get());
    productNameLabel_.SetColours(kAqua, kTeal);
    siteLink_.OnClick = [this] { OnSiteClick(); };
    mailLink_.OnClick = [this] { OnMailClick(); };
    hints_.Create(Handle(), at(400));

    OnCreate();
}

void HelpWindow::OnCreate() {
    siteLink_.SetText(kSiteAddress);
    hints_.Add(siteLink_.Handle(), std::wstring(L"Посетить сайт автора:\r\n") + kSiteAddress);
    hints_.Add(mailLink_.Handle(), std::wstring(L"Написать автору:\r\n") + kMailAddress);

    // The panel spans from just inside the text's left border to the start of its scroll bar:
    // the system's metrics are in pixels already, and the one pixel either way overlaps the
    // panel's own one-pixel border with the text's edge.
    const int edge = GetSystemMetrics(SM_CYEDGE), scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    RECT memo;
    GetWindowRect(usageText_.Handle(), &memo);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&memo), 2);
    const int panelWidth = (memo.right - memo.left) - scrollBar - 2 * edge + 1;
    SetWindowPos(infoPanel_.Handle(), nullptr, edge + memo.left - 1, layout_(1), panelWidth, layout_(74),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    // The place at the left, the month and year at the right, blanks between across the panel.
    std::wstring townDate = kTown;
    const std::wstring monthYear = kMonthYear;
    const int span = layout_(357);
    while (TextExtent(textFont_.get(), townDate + L' ' + monthYear).cx < span) townDate += L' ';
    townDate += L' ' + monthYear;
    townDateLabel_.SetText(townDate);
    const SIZE size = TextExtent(textFont_.get(), townDate);
    SetWindowPos(townDateLabel_.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The product's name centred on the panel's outer width.
    SetWindowPos(productNameLabel_.Handle(), nullptr, (panelWidth - WidthOf(productNameLabel_.Handle())) / 2, layout_(8), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HelpWindow::ShowAndBringToTop() {
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_SHOWMINNOACTIVE : SW_SHOW);
    BringWindowToTop(Handle());
}

void HelpWindow::OnSiteClick() { OpenAddress(Handle(), SiteLink(kSiteAddress)); }

void HelpWindow::OnMailClick() { OpenAddress(Handle(), MailLink(kMailAddress, application_.Title())); }

void HelpWindow::OnKeyDown(WPARAM key) {
    if (key == VK_ESCAPE) PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

LRESULT HelpWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:  // not the main window: closing hides it, with its text, scroll position and place
            ShowWindow(Handle(), SW_HIDE);
            return 0;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
