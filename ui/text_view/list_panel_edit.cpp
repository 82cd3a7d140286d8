// The list panel's answers to the messages of a read-only multi-line edit control, given
// as that control gives them for the same text: offsets are bytes of the text, a CR LF
// counts two, and -1 or an argument out of range is taken as the control takes it. Each
// answer looks up the few lines it needs, never the whole text.

#include <algorithm>

#include "platform/text_codec.h"
#include "ui/text_view/list_panel.h"

namespace quorvel {
namespace {

// What a standard edit control answers for its text limit before a program sets one; text
// given to it as a whole is not held to it.
constexpr LRESULT kEditTextLimit = 30000;

}  // namespace

ListPanel::Answer ListPanel::OnEditQueries(UINT message, WPARAM wParam, LPARAM lParam) {
    const TextLines& lines = shown_.lines;
    const auto argument = static_cast<int>(wParam);
    switch (message) {
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(lines.TextSize());
        case WM_GETTEXT: return GetText(wParam, reinterpret_cast<wchar_t*>(lParam));
        case EM_GETLINECOUNT: return static_cast<LRESULT>(lines.Count());
        case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(firstLine_);
        case EM_GETSEL: {
            const auto [first, end] = caret_.Selection();
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(first);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
            return end > 0xFFFF ? -1 : MAKELRESULT(first, end);
        }
        case EM_LINEFROMCHAR: return static_cast<LRESULT>(EditLineFromChar(argument));
        case EM_LINEINDEX: return static_cast<LRESULT>(EditLineIndex(argument));
        case EM_LINELENGTH: return static_cast<LRESULT>(EditLineLength(argument));
        case EM_GETLINE: return EditGetLine(argument, reinterpret_cast<wchar_t*>(lParam));
        case EM_POSFROMCHAR: return wParam >= lines.TextSize() ? -1 : EditPosFromChar(wParam);
        case EM_CHARFROMPOS: return EditCharFromPos(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
        case EM_GETRECT:
            if (lParam) *reinterpret_cast<RECT*>(lParam) = EditRect();
            return 0;
        case EM_GETMARGINS: return MAKELRESULT(inset_ - 1, inset_ - 1);  // inside the one pixel of the edge
        case EM_GETLIMITTEXT: return kEditTextLimit;
        case EM_GETMODIFY:
        case EM_CANUNDO:
        case EM_GETHANDLE: return 0;  // nothing edited, and no buffer of the edit control's to lend
        default: return std::nullopt;
    }
}

ListPanel::Answer ListPanel::OnEditActions(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_SETSEL:
            EditSetSelection(static_cast<UINT>(wParam), static_cast<UINT>(lParam));
            EditScrollCaret();
            return 1;
        case EM_SCROLLCARET: EditScrollCaret(); return 1;
        case EM_LINESCROLL: EditLineScroll(static_cast<int>(wParam), static_cast<int>(lParam)); return TRUE;
        case EM_SCROLL: return EditScroll(wParam);
        // The text is the list the program made: what is shown, copied and saved stays one list.
        case WM_SETTEXT:
        case EM_REPLACESEL:
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case EM_UNDO:
        case WM_UNDO: return FALSE;
        default: return std::nullopt;
    }
}

LRESULT ListPanel::GetText(std::size_t room, wchar_t* out) const {
    if (room == 0 || !out) return 0;
    const std::size_t written = WidenAnsi(shown_.text.substr(0, room - 1), out, room - 1);
    out[written] = L'\0';
    return static_cast<LRESULT>(written);
}

long long ListPanel::EditLineFromChar(long long index) const {
    const TextLines& lines = shown_.lines;
    if (index > static_cast<long long>(lines.TextSize())) return static_cast<long long>(lines.Count()) - 1;
    if (index == -1) index = static_cast<long long>(caret_.Selection().first);
    return index < 0 ? 0 : static_cast<long long>(lines.LineOf(static_cast<std::size_t>(index)));
}

long long ListPanel::EditLineIndex(long long line) const {
    const TextLines& lines = shown_.lines;
    if (line >= static_cast<long long>(lines.Count())) return -1;
    if (line == -1) line = static_cast<long long>(lines.LineOf(static_cast<std::size_t>(EditSelectionEnds().second)));
    return line < 0 ? 0 : static_cast<long long>(lines.Start(static_cast<std::size_t>(line)));
}

// The length of the line that holds a character; for -1, what the selection leaves
// unselected of the lines it touches.
long long ListPanel::EditLineLength(long long index) const {
    const TextLines& lines = shown_.lines;
    const auto lineOf = [&](long long at) { return lines.LineOf(static_cast<std::size_t>(at)); };
    if (index == -1) {
        const auto [anchor, caret] = EditSelectionEnds();
        const std::size_t caretLine = lineOf(caret);
        return anchor - static_cast<long long>(lines.Start(lineOf(anchor))) +
               static_cast<long long>(lines.Start(caretLine) + lines.Length(caretLine)) - caret;
    }
    const long long size = static_cast<long long>(lines.TextSize());
    return static_cast<long long>(lines.Length(lineOf(std::clamp<long long>(index, 0, size))));
}

// The line into the buffer whose first word gives its room, without a terminating NUL
// unless there is room for one.
LRESULT ListPanel::EditGetLine(long long line, wchar_t* out) const {
    if (!out || line >= static_cast<long long>(shown_.lines.Count())) return 0;
    const auto start = static_cast<std::size_t>(EditLineIndex(line));
    const std::size_t room = *reinterpret_cast<const WORD*>(out);
    const std::size_t length = shown_.lines.Length(shown_.lines.LineOf(start));
    const std::size_t written = WidenAnsi(shown_.text.substr(start, std::min(room, length)), out, room);
    if (room > length) out[written] = L'\0';
    return static_cast<LRESULT>(written);
}

// Where the cell of a character of the text begins; for a line end, just after the line's
// last character.
LRESULT ListPanel::EditPosFromChar(std::size_t index) const {
    const std::size_t line = shown_.lines.LineOf(index);
    const std::size_t column = std::min(index - shown_.lines.Start(line), shown_.lines.Length(line));
    const TextGrid grid = Grid();
    return MAKELRESULT(static_cast<SHORT>(grid.X(column)), static_cast<SHORT>(grid.Y(line)));
}

// The character nearest to a point of the client area and its line; -1 outside it.
LRESULT ListPanel::EditCharFromPos(int x, int y) const {
    RECT client;
    GetClientRect(Handle(), &client);
    if (!PtInRect(&client, POINT{x, y})) return -1;
    const TextLines& lines = shown_.lines;
    // Rows count from the first in view, as C divides: a point above it is on it.
    const long long row = static_cast<long long>(firstLine_) + (y - inset_) / lineHeight_;
    const std::size_t line = static_cast<std::size_t>(std::clamp<long long>(row, 0, static_cast<long long>(lines.Count()) - 1));
    const long long across = x - inset_ + static_cast<long long>(firstColumn_) * cellWidth_;
    const long long length = static_cast<long long>(lines.Length(line));
    const long long column = std::clamp<long long>((across + cellWidth_ / 2) / cellWidth_, 0, length);
    const long long index = static_cast<long long>(lines.Start(line)) + (across <= 0 ? 0 : column);
    return MAKELRESULT(index, EditLineFromChar(index));
}

// The rectangle the text is laid out in: whole lines, inside the insets.
RECT ListPanel::EditRect() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return {inset_, inset_, std::max<LONG>(client.right - inset_, inset_ + cellWidth_),
            inset_ + static_cast<LONG>(Rows()) * lineHeight_};
}

// The anchor and the caret as offsets, in the order an edit control keeps them.
std::pair<long long, long long> ListPanel::EditSelectionEnds() const {
    return {static_cast<long long>(caret_.OffsetOf(caret_.Anchor())), static_cast<long long>(caret_.OffsetOf(caret_.Caret()))};
}

// -1 as the anchor drops the selection at the caret; offsets past the end are the end.
void ListPanel::EditSetSelection(UINT anchor, UINT caret) {
    if (anchor == static_cast<UINT>(-1)) {
        caret_.MoveTo(caret_.Caret(), false);
    } else {
        const std::size_t size = shown_.lines.TextSize();
        caret_.Select(std::min<std::size_t>(anchor, size), std::min<std::size_t>(caret, size));
    }
    CaretMoved(false);
}

// The least vertical move that shows the caret's line; sideways, a third of the view's
// width beyond the caret, as the edit control moves.
void ListPanel::EditScrollCaret() {
    const TextPoint caret = caret_.Caret();
    const long long rows = static_cast<long long>(Rows()), first = static_cast<long long>(firstLine_);
    const long long line = static_cast<long long>(caret.line);
    long long dy = 0;
    if (line >= first + rows) dy = line - rows + 1 - first;
    if (line < first) dy = line - first;
    const RECT rect = EditRect();
    const long long width = rect.right - rect.left, third = width / 3 / cellWidth_;
    long long column = static_cast<long long>(firstColumn_);
    const long long x = Grid().X(caret.column);
    if (x < rect.left) column = static_cast<long long>(caret.column) - third;
    if (x > rect.right) column = static_cast<long long>(caret.column) - (2 * width / 3) / cellWidth_;
    ScrollTo(Moved(firstLine_, dy), static_cast<std::size_t>(std::max<long long>(column, 0)));
}

// Sideways as far as the longest line's end at the view's left edge, as the edit control goes.
void ListPanel::EditLineScroll(long long columns, long long lines) {
    const long long longest = static_cast<long long>(shown_.lines.Longest());
    const long long column = std::clamp<long long>(static_cast<long long>(firstColumn_) + columns, 0, longest);
    ScrollTo(Moved(firstLine_, lines), static_cast<std::size_t>(column), shown_.lines.Longest());
}

// Scrolls a line or a page up or down; the lines it moved and TRUE, or FALSE when it did
// not move or was asked for anything else.
LRESULT ListPanel::EditScroll(WPARAM action) {
    const long long count = static_cast<long long>(shown_.lines.Count()), rows = static_cast<long long>(Rows());
    const long long first = static_cast<long long>(firstLine_);
    long long dy = 0;
    switch (action) {
        case SB_LINEUP: dy = first ? -1 : 0; break;
        case SB_LINEDOWN: dy = first < count - 1 ? 1 : 0; break;
        case SB_PAGEUP: dy = first ? -rows : 0; break;
        case SB_PAGEDOWN: dy = first < count - 1 ? rows : 0; break;
        default: return FALSE;
    }
    if (first + dy > count - rows) dy = std::max<long long>(count - rows, 0) - first;
    if (dy == 0) return FALSE;
    ScrollTo(Moved(firstLine_, dy), firstColumn_);
    return MAKELRESULT(static_cast<WORD>(dy), TRUE);
}

}  // namespace quorvel
