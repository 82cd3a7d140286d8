#include "ui/text_view/list_panel.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/list_output.h"
#include "platform/text_codec.h"
#include "ui/controls/gdi.h"
#include "ui/text_view/list_panel_menu.h"

namespace quorvel {
namespace {

constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT kAutoScrollInterval = 50;  // milliseconds, while a selection is dragged past the edge

bool KeyDown(int key) { return GetKeyState(key) < 0; }

int CaretWidth() {
    DWORD width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    return static_cast<int>(std::max<DWORD>(width, 1));
}

// Lines a wheel notch scrolls; 0 for a page.
int WheelLines(bool sideways) {
    UINT lines = 3;
    SystemParametersInfoW(sideways ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 0 : static_cast<int>(lines);
}

std::size_t Moved(std::size_t from, long long by) {
    const long long to = static_cast<long long>(from) + by;
    return to < 0 ? 0 : static_cast<std::size_t>(to);
}

}  // namespace

void ListPanel::Create(HWND parent, int id, Bounds bounds, HFONT font, int inset, const std::wstring& name) {
    font_ = font;
    inset_ = inset;
    {
        const HDC screen = GetDC(nullptr);
        const Selected selected(screen, font);
        TEXTMETRICW metrics;
        GetTextMetricsW(screen, &metrics);
        ReleaseDC(nullptr, screen);
        cellWidth_ = std::max<int>(metrics.tmAveCharWidth, 1);
        lineHeight_ = std::max<int>(metrics.tmHeight, 1);
    }
    lines_.Reset({});
    CreateHandle(L"TListPanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL,
                 WS_EX_CLIENTEDGE, L"", parent, bounds, 0, id, CS_DBLCLKS);
    accessibility_.emplace(Handle(), name, [this] { return CaretLine(); });
    UpdateScrollBars();
}

void ListPanel::SetProgressLine(std::wstring line) {
    if (line == progressLine_) return;
    progressLine_ = std::move(line);
    InvalidateRect(Handle(), nullptr, FALSE);
}

void ListPanel::SetListText(std::string_view text, const std::optional<Place>& place) {
    TextLines lines;
    lines.Reset(text);
    SetListText(text, std::move(lines), place);
}

void ListPanel::SetListText(std::string_view text, TextLines lines, const std::optional<Place>& place) {
    lines_ = std::move(lines);
    lines_.Attach(text);
    const Place at = place.value_or(Place{});
    caret_.MoveTo(at.caret, false);
    firstLine_ = at.firstLine;
    firstColumn_ = at.firstColumn;
    UpdateScrollBars();  // clamps the view to the text
    PlaceCaret();
    accessibility_->TextChanged(caret_.Caret().line);
    // The frame goes with the text: the scroll bars are drawn anew with it.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

TextGrid ListPanel::Grid() const {
    return {inset_, inset_, cellWidth_, lineHeight_, firstLine_, firstColumn_};
}

// Whole lines and characters that fit in view; at least one, so that paging always moves.
std::size_t ListPanel::Rows() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return static_cast<std::size_t>(std::max<LONG>((client.bottom - inset_) / lineHeight_, 1));
}

std::size_t ListPanel::Columns() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return static_cast<std::size_t>(std::max<LONG>((client.right - inset_) / cellWidth_, 1));
}

// The text is as wide as its longest line and a caret after it.
std::size_t ListPanel::CaretPlaces() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return Grid().CaretPlaces(client.right, CaretWidth());
}

// Each bar shows only while the text does not fit; showing one narrows the room for the
// other, so they are set until the view's size stays.
void ListPanel::UpdateScrollBars() {
    if (updatingBars_) return;
    updatingBars_ = true;
    for (int pass = 0; pass < 3; ++pass) {
        RECT before;
        GetClientRect(Handle(), &before);
        SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE, 0, static_cast<int>(lines_.Count()) - 1,
                            static_cast<UINT>(Rows())};
        SetScrollInfo(Handle(), SB_VERT, &vertical, TRUE);
        SCROLLINFO horizontal{sizeof horizontal, SIF_RANGE | SIF_PAGE, 0, static_cast<int>(lines_.Longest()),
                              static_cast<UINT>(CaretPlaces())};
        SetScrollInfo(Handle(), SB_HORZ, &horizontal, TRUE);
        RECT after;
        GetClientRect(Handle(), &after);
        if (EqualRect(&before, &after)) break;
    }
    updatingBars_ = false;
    const std::size_t line = firstLine_, column = firstColumn_;
    firstLine_ = firstColumn_ = static_cast<std::size_t>(-1);  // forces the positions out
    ScrollTo(line, column);
}

void ListPanel::ScrollTo(std::size_t firstLine, std::size_t firstColumn) {
    const std::size_t rows = Rows(), places = CaretPlaces();
    firstLine = std::min(firstLine, lines_.Count() > rows ? lines_.Count() - rows : 0);
    firstColumn = std::min(firstColumn, lines_.Longest() + 1 > places ? lines_.Longest() + 1 - places : 0);
    if (firstLine == firstLine_ && firstColumn == firstColumn_) return;
    firstLine_ = firstLine;
    firstColumn_ = firstColumn;
    SCROLLINFO position{sizeof position, SIF_POS};
    position.nPos = static_cast<int>(firstLine_);
    SetScrollInfo(Handle(), SB_VERT, &position, TRUE);
    position.nPos = static_cast<int>(firstColumn_);
    SetScrollInfo(Handle(), SB_HORZ, &position, TRUE);
    PlaceCaret();
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
}

void ListPanel::Scroll(int bar, WORD request) {
    const bool vertical = bar == SB_VERT;
    const std::size_t first = vertical ? firstLine_ : firstColumn_;
    const long long page = static_cast<long long>(vertical ? Rows() : Columns());
    std::size_t to = first;
    switch (request) {
        case SB_LINEUP: to = Moved(first, -1); break;
        case SB_LINEDOWN: to = first + 1; break;
        case SB_PAGEUP: to = Moved(first, -page); break;
        case SB_PAGEDOWN: to = Moved(first, page); break;
        case SB_TOP: to = 0; break;
        case SB_BOTTOM: to = static_cast<std::size_t>(-1) / 2; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message carries 16 bits of the position; a list of a million lines needs 32.
            SCROLLINFO track{sizeof track, SIF_TRACKPOS};
            GetScrollInfo(Handle(), bar, &track);
            to = static_cast<std::size_t>(std::max(track.nTrackPos, 0));
            break;
        }
        default: return;
    }
    if (vertical)
        ScrollTo(to, firstColumn_);
    else
        ScrollTo(firstLine_, to);
}

void ListPanel::ScrollByWheel(int delta, bool sideways) {
    int& rest = sideways ? sidewaysWheelRest_ : wheelRest_;
    rest += delta;
    const int notches = rest / WHEEL_DELTA;
    if (notches == 0) return;
    rest -= notches * WHEEL_DELTA;
    const int perNotch = WheelLines(sideways);
    const long long page = static_cast<long long>(sideways ? Columns() : Rows());
    const long long by = perNotch ? static_cast<long long>(notches) * perNotch : notches * page;
    // The wheel turned away from the user scrolls up; tilted right, right.
    if (sideways)
        ScrollTo(firstLine_, Moved(firstColumn_, by));
    else
        ScrollTo(Moved(firstLine_, -by), firstColumn_);
}

// The selection is drawn anew, and accessibility clients are told.
void ListPanel::CaretMoved(bool viewFollows) {
    if (viewFollows) {
        const TextPoint first = Grid().FirstToShow(caret_.Caret(), Rows(), CaretPlaces());
        ScrollTo(first.line, first.column);
    }
    PlaceCaret();
    InvalidateRect(Handle(), nullptr, FALSE);
    accessibility_->CaretMoved(caret_.Caret().line);
}

void ListPanel::PlaceCaret() const {
    if (!focused_) return;
    const TextGrid grid = Grid();
    const TextPoint caret = caret_.Caret();
    const bool inView = caret.line >= firstLine_ && caret.line < firstLine_ + Rows() + 1 && caret.column >= firstColumn_;
    SetCaretPos(inView ? grid.X(caret.column) : -1000, inView ? grid.Y(caret.line) : -1000);
}

bool ListPanel::OnKey(WPARAM key) {
    const bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
    switch (key) {
        case VK_LEFT: caret_.Left(shift, control); break;
        case VK_RIGHT: caret_.Right(shift, control); break;
        case VK_UP: caret_.Up(1, shift); break;
        case VK_DOWN: caret_.Down(1, shift); break;
        case VK_PRIOR:
            ScrollTo(Moved(firstLine_, -static_cast<long long>(Rows())), firstColumn_);
            caret_.Up(Rows(), shift);
            break;
        case VK_NEXT:
            ScrollTo(firstLine_ + Rows(), firstColumn_);
            caret_.Down(Rows(), shift);
            break;
        case VK_HOME: control ? caret_.TextStart(shift) : caret_.LineStart(shift); break;
        case VK_END: control ? caret_.TextEnd(shift) : caret_.LineEnd(shift); break;
        case 'A':
            if (!control) return false;
            SelectAll();
            return true;
        case 'C':
        case VK_INSERT:
            if (!control) return false;
            CopySelection();
            return true;
        default: return false;
    }
    CaretMoved();
    return true;
}

// While the button is held the selection follows the pointer, inside the panel or past
// its edge, where the view scrolls toward it.
void ListPanel::ExtendToPointer() {
    POINT pointer;
    GetCursorPos(&pointer);
    ScreenToClient(Handle(), &pointer);
    caret_.MoveTo(Grid().PointAt(pointer.x, pointer.y, lines_), true);
    CaretMoved();
}

// The caret goes to the end of the text, out of view maybe: the view stays where the user reads.
void ListPanel::SelectAll() {
    caret_.SelectAll();
    CaretMoved(false);
}

void ListPanel::CopySelection() const {
    const auto [first, end] = caret_.Selection();
    if (first == end) return;
    CopyListText(Handle(), lines_.Text().substr(first, end - first));
}

bool ListPanel::ShowContextMenu(LPARAM screen) {
    RECT client;
    GetClientRect(Handle(), &client);
    POINT at{GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
    if (screen == -1) {
        // Under the caret's cell, kept inside the panel when the caret is out of view.
        const TextGrid grid = Grid();
        const TextPoint caret = caret_.Caret();
        at = {std::clamp<int>(grid.X(caret.column), 0, client.right),
              std::clamp<int>(grid.Y(caret.line) + lineHeight_, 0, client.bottom)};
        ClientToScreen(Handle(), &at);
    } else {
        // Over a scroll bar the system offers the bar's own menu.
        POINT inside = at;
        ScreenToClient(Handle(), &inside);
        if (!PtInRect(&client, inside)) return false;
    }
    SetFocus(Handle());  // the selection shows while the menu is open
    switch (ChoosePanelCommand(Handle(), at, caret_.HasSelection())) {
        case PanelCommand::Copy: CopySelection(); break;
        case PanelCommand::SelectAll: SelectAll(); break;
        case PanelCommand::None: break;
    }
    return true;
}

std::wstring ListPanel::CaretLine() const {
    const std::string_view line = lines_.Line(caret_.Caret().line);
    std::wstring wide(line.size(), L'\0');
    wide.resize(WidenAnsi(line, wide.data(), wide.size()));
    return wide;
}

LRESULT ListPanel::GetText(std::size_t room, wchar_t* out) const {
    if (room == 0 || !out) return 0;
    const std::size_t written = WidenAnsi(lines_.Text().substr(0, room - 1), out, room - 1);
    out[written] = L'\0';
    return static_cast<LRESULT>(written);
}

void ListPanel::Paint(HDC dc, SIZE client) const {
    const RECT all{0, 0, client.cx, client.cy};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    const Selected font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (!progressLine_.empty()) {
        TextOutW(dc, inset_, inset_, progressLine_.c_str(), static_cast<int>(progressLine_.size()));
        return;
    }
    // A panel without the focus hides its selection, as text fields do.
    const bool showSelection = focused_ && caret_.HasSelection();
    const TextGrid grid = Grid();
    const std::size_t columns = Columns() + 1;  // the last one maybe in part
    for (std::size_t line = firstLine_; line < lines_.Count(); ++line) {
        const int y = grid.Y(line);
        if (y >= client.cy) break;
        PaintLine(dc, line, y, columns, showSelection);
    }
}

void ListPanel::PaintLine(HDC dc, std::size_t line, int y, std::size_t columns, bool showSelection) const {
    const std::string_view text = lines_.Line(line);
    const std::string_view shown = firstColumn_ < text.size() ? text.substr(firstColumn_, columns) : std::string_view();
    std::wstring wide(shown.size(), L'\0');
    wide.resize(WidenAnsi(shown, wide.data(), wide.size()));
    // Every character takes one cell, whatever the font would give a rare one.
    const std::vector<INT> advances(wide.size(), cellWidth_);
    const TextGrid grid = Grid();
    const auto draw = [&](std::size_t from, std::size_t to) {  // columns of the shown part
        if (to > from)
            ExtTextOutW(dc, grid.X(firstColumn_ + from), y, 0, nullptr, wide.data() + from,
                        static_cast<UINT>(to - from), advances.data() + from);
    };
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    draw(0, wide.size());
    if (!showSelection) return;

    const auto [selectionStart, selectionEnd] = caret_.Selection();
    const std::size_t start = lines_.Start(line), length = text.size();
    if (selectionEnd <= start || selectionStart > start + length) return;
    const std::size_t first = selectionStart > start ? selectionStart - start : 0;
    const std::size_t last = std::min(selectionEnd - start, length);
    // A selection that goes on past the line end marks it with one more cell.
    const std::size_t marked = last + (selectionEnd > start + length && line + 1 < lines_.Count() ? 1 : 0);
    if (marked <= first || marked <= firstColumn_) return;
    RECT area{grid.X(std::max(first, firstColumn_)), y, grid.X(marked), y + lineHeight_};
    FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::size_t from = first > firstColumn_ ? first - firstColumn_ : 0;
    const std::size_t to = last > firstColumn_ ? std::min(last - firstColumn_, wide.size()) : 0;
    draw(from, to);
}

LRESULT ListPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(Handle(), &paint);
            RECT client;
            GetClientRect(Handle(), &client);
            const SIZE size{std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)};
            const OffscreenCanvas canvas(dc, size);
            Paint(canvas.Dc(), size);
            canvas.CopyTo(dc);
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_SIZE: UpdateScrollBars(); return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT) break;
            if (!ParentSetsPointer(wParam, lParam)) SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
            return TRUE;
        case WM_SETFOCUS:
            focused_ = true;
            CreateCaret(Handle(), nullptr, CaretWidth(), lineHeight_);
            PlaceCaret();
            ShowCaret(Handle());
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            focused_ = false;
            DestroyCaret();
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;  // Tab moves on
        case WM_KEYDOWN:
            if (OnKey(wParam)) return 0;
            break;
        case WM_CHAR: return 0;  // read-only
        case WM_LBUTTONDOWN:
            SetFocus(Handle());
            SetCapture(Handle());
            selecting_ = true;
            caret_.MoveTo(Grid().PointAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), lines_), (wParam & MK_SHIFT) != 0);
            CaretMoved();
            SetTimer(Handle(), kAutoScrollTimer, kAutoScrollInterval, nullptr);
            return 0;
        case WM_LBUTTONDBLCLK:
            SetFocus(Handle());
            caret_.SelectWordAt(Grid().PointAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), lines_));
            CaretMoved();
            return 0;
        case WM_MOUSEMOVE:
            if (selecting_) ExtendToPointer();
            return 0;
        case WM_TIMER:
            if (wParam != kAutoScrollTimer) break;
            if (selecting_) ExtendToPointer();
            return 0;
        case WM_LBUTTONUP:
            if (selecting_) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            selecting_ = false;
            KillTimer(Handle(), kAutoScrollTimer);
            return 0;
        case WM_CONTEXTMENU:
            if (ShowContextMenu(lParam)) return 0;
            break;
        case WM_GETOBJECT:
            if (!accessibility_) break;  // asked while the window is made
            if (const LRESULT object = accessibility_->Answer(wParam, lParam)) return object;
            break;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_MOUSEWHEEL: ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam), false); return 0;
        case WM_MOUSEHWHEEL: ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam), true); return TRUE;
        case WM_COPY: CopySelection(); return 0;
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(lines_.Text().size());
        case WM_GETTEXT: return GetText(wParam, reinterpret_cast<wchar_t*>(lParam));
        case WM_SETTEXT: return FALSE;  // the text comes from the list only
        case EM_GETLINECOUNT: return static_cast<LRESULT>(lines_.Count());
        case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(firstLine_);
        case EM_POSFROMCHAR: {  // as an edit control answers, also to other programs: where the cell begins
            const std::size_t offset = std::min(static_cast<std::size_t>(wParam), lines_.Text().size());
            const std::size_t line = lines_.LineOf(offset);
            const TextGrid grid = Grid();
            return MAKELRESULT(static_cast<SHORT>(grid.X(offset - lines_.Start(line))), static_cast<SHORT>(grid.Y(line)));
        }
        case EM_GETSEL: {
            const auto [first, end] = caret_.Selection();
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(first);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
            return end > 0xFFFF ? -1 : MAKELRESULT(first, end);
        }
        case EM_SETSEL: {
            // -1 as the start drops the selection; -1 as the end means the end of the text.
            const std::size_t size = lines_.Text().size();
            const auto offset = [&](LPARAM value) { return value < 0 ? size : static_cast<std::size_t>(value); };
            if (static_cast<int>(wParam) < 0)
                caret_.MoveTo(caret_.Caret(), false);
            else
                caret_.Select(offset(static_cast<int>(wParam)), offset(lParam));
            CaretMoved();
            return 0;
        }
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
