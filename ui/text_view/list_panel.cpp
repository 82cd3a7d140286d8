#include "ui/text_view/list_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "ui/controls/gdi.h"

namespace quorvel {
namespace {

// Lines a wheel notch scrolls; 0 for a page.
int WheelLines(bool sideways) {
    UINT lines = 3;
    SystemParametersInfoW(sideways ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 0 : static_cast<int>(lines);
}

}  // namespace

int ListPanel::CaretWidth() {
    DWORD width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    return static_cast<int>(std::max<DWORD>(width, 1));
}

void ListPanel::Create(HWND parent, int id, Bounds bounds, HFONT font, int inset, const std::wstring& name) {
    font_ = font;
    inset_ = inset;
    {
        const HDC screen = GetDC(nullptr);
        TEXTMETRICW metrics;
        {
            const Selected selected(screen, font);
            GetTextMetricsW(screen, &metrics);
        }  // the font goes back into the screen's context before the context goes
        ReleaseDC(nullptr, screen);
        cellWidth_ = std::max<int>(metrics.tmAveCharWidth, 1);
        lineHeight_ = std::max<int>(metrics.tmHeight, 1);
    }
    CreateHandle(L"TListPanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL,
                 WS_EX_CLIENTEDGE, L"", parent, bounds, 0, id, CS_DBLCLKS);
    accessibility_.emplace(Handle(), name, [this] { return AccessibleValue(); });
    UpdateScrollBars();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void ListPanel::SetProgressLine(std::wstring line) {
    if (line == progressLine_) return;
    progressLine_ = std::move(line);
    InvalidateRect(Handle(), nullptr, FALSE);
    accessibility_->ProgressChanged(progressLine_.empty());
}

void ListPanel::SetListText(std::string_view text, TextLines lines, const std::optional<Place>& place) {
    shown_ = {text, std::move(lines)};
    const Place at = place.value_or(Place{});
    caret_.MoveTo(at.caret, false);
    firstLine_ = at.firstLine;
    firstColumn_ = at.firstColumn;
    UpdateScrollBars();  // clamps the view to the text
    // While a progress line shows, it is the panel's value: the text behind it changes
    // nothing a client hears.
    accessibility_->TextChanged(caret_.Caret().line, caret_.Selection(), progressLine_.empty());
    // Bars and text are drawn once, together, when the window next paints: drawn at once,
    // piece by piece while the bars come and go, they showed a black square.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

TextGrid ListPanel::Grid() const {
    return {inset_, inset_, cellWidth_, lineHeight_, firstLine_, firstColumn_};
}

// Whole lines that fit between the insets, as an edit control counts them; at least one,
// so that paging always moves.
std::size_t ListPanel::Rows() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return static_cast<std::size_t>(std::max<LONG>((client.bottom - 2 * inset_) / lineHeight_, 1));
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
        SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE, 0, static_cast<int>(shown_.lines.Count()) - 1,
                            static_cast<UINT>(Rows())};
        SetScrollInfo(Handle(), SB_VERT, &vertical, FALSE);
        SCROLLINFO horizontal{sizeof horizontal, SIF_RANGE | SIF_PAGE, 0, static_cast<int>(shown_.lines.Longest()),
                              static_cast<UINT>(CaretPlaces())};
        SetScrollInfo(Handle(), SB_HORZ, &horizontal, FALSE);
        RECT after;
        GetClientRect(Handle(), &after);
        if (EqualRect(&before, &after)) break;
    }
    updatingBars_ = false;
    const std::size_t line = firstLine_, column = firstColumn_;
    firstLine_ = firstColumn_ = static_cast<std::size_t>(-1);  // forces the positions out
    MoveView(line, column, false);
    PlaceCaret();
}

bool ListPanel::MoveView(std::size_t firstLine, std::size_t firstColumn, bool drawBars,
                         std::optional<std::size_t> lastColumn) {
    const std::size_t rows = Rows(), places = CaretPlaces(), count = shown_.lines.Count(),
                      longest = shown_.lines.Longest();
    firstLine = std::min(firstLine, count > rows ? count - rows : 0);
    firstColumn = std::min(firstColumn, lastColumn.value_or(longest + 1 > places ? longest + 1 - places : 0));
    if (firstLine == firstLine_ && firstColumn == firstColumn_) return false;
    firstLine_ = firstLine;
    firstColumn_ = firstColumn;
    SCROLLINFO position{sizeof position, SIF_POS};
    position.nPos = static_cast<int>(firstLine_);
    SetScrollInfo(Handle(), SB_VERT, &position, drawBars);
    position.nPos = static_cast<int>(firstColumn_);
    SetScrollInfo(Handle(), SB_HORZ, &position, drawBars);
    return true;
}

void ListPanel::ScrollTo(std::size_t firstLine, std::size_t firstColumn, std::optional<std::size_t> lastColumn) {
    if (!MoveView(firstLine, firstColumn, true, lastColumn)) return;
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
    accessibility_->CaretMoved(caret_.Caret().line, caret_.Selection());
}

void ListPanel::PlaceCaret() const {
    if (!focused_) return;
    const TextGrid grid = Grid();
    const TextPoint caret = caret_.Caret();
    const bool inView = caret.line >= firstLine_ && caret.line < firstLine_ + Rows() + 1 && caret.column >= firstColumn_;
    SetCaretPos(inView ? grid.X(caret.column) : -1000, inView ? grid.Y(caret.line) : -1000);
}

std::wstring ListPanel::CaretLine() const {
    const std::string_view line = shown_.Line(caret_.Caret().line);
    std::wstring wide(line.size(), L'\0');
    wide.resize(WidenAnsi(line, wide.data(), wide.size()));
    return wide;
}

// While a list is made, what is said of it, so that a screen reader hears it.
std::wstring ListPanel::AccessibleValue() const { return progressLine_.empty() ? CaretLine() : progressLine_; }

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
    for (std::size_t line = firstLine_; line < shown_.lines.Count(); ++line) {
        const int y = grid.Y(line);
        if (y >= client.cy) break;
        PaintLine(dc, line, y, columns, showSelection);
    }
}

void ListPanel::PaintLine(HDC dc, std::size_t line, int y, std::size_t columns, bool showSelection) const {
    const std::string_view text = shown_.Line(line);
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
    const std::size_t start = shown_.lines.Start(line), length = text.size();
    if (selectionEnd <= start || selectionStart > start + length) return;
    const std::size_t first = selectionStart > start ? selectionStart - start : 0;
    const std::size_t last = std::min(selectionEnd - start, length);
    // A selection that goes on past the line end marks it with one more cell.
    const std::size_t marked = last + (selectionEnd > start + length && line + 1 < shown_.lines.Count() ? 1 : 0);
    if (marked <= first || marked <= firstColumn_) return;
    RECT area{grid.X(std::max(first, firstColumn_)), y, grid.X(marked), y + lineHeight_};
    FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::size_t from = first > firstColumn_ ? first - firstColumn_ : 0;
    const std::size_t to = last > firstColumn_ ? std::min(last - firstColumn_, wide.size()) : 0;
    draw(from, to);
}

LRESULT ListPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    using Handler = Answer (ListPanel::*)(UINT, WPARAM, LPARAM);
    static constexpr Handler kHandlers[] = {
        &ListPanel::OnPaintAndSize, &ListPanel::OnFocus,         &ListPanel::OnKeys,
        &ListPanel::OnMouse,        &ListPanel::OnScrolling,     &ListPanel::OnClipboard,
        &ListPanel::OnAccessibility, &ListPanel::OnEditQueries, &ListPanel::OnEditActions,
    };
    for (const Handler handler : kHandlers)
        if (const Answer answer = (this->*handler)(message, wParam, lParam)) return *answer;
    return Window::HandleMessage(message, wParam, lParam);
}

ListPanel::Answer ListPanel::OnPaintAndSize(UINT message, WPARAM, LPARAM) {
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
        case WM_SIZE:
            UpdateScrollBars();
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
            return 0;
        default: return std::nullopt;
    }
}

ListPanel::Answer ListPanel::OnScrolling(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_MOUSEWHEEL: ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam), false); return 0;
        case WM_MOUSEHWHEEL: ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam), true); return TRUE;
        default: return std::nullopt;
    }
}

ListPanel::Answer ListPanel::OnAccessibility(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_GETOBJECT || !accessibility_) return std::nullopt;  // none while the window is made
    if (const LRESULT object = accessibility_->Answer(wParam, lParam)) return object;
    return std::nullopt;
}

}  // namespace quorvel
