/*
 * Keeps the caret and the anchor as line and column points over a LinedText, and turns them into
 * byte offsets through its line starts. Every move goes through Place. Place clamps the point into
 * the text, moves the anchor along unless the selection is being extended, and resets the goal
 * column unless the move is vertical.
 */
#include "ui/text_view/text_caret.h"

#include <algorithm>

namespace quorvel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::pair<std::size_t, std::size_t> TextCaret::Selection() const {
    // Either end may come first: an anchor at 10 and a caret at 4 give {4, 10}.
    const std::size_t a = OffsetOf(anchor_), c = OffsetOf(caret_);
    return {std::min(a, c), std::max(a, c)};
}

TextPoint TextCaret::Clamped(TextPoint point) const {
    // Count is at least 1, so the last line always exists. A column past the line's end lands at
    // the end.
    point.line = std::min(point.line, text_.lines.Count() - 1);
    point.column = std::min(point.column, text_.Line(point.line).size());
    return point;
}

TextPoint TextCaret::PointOf(std::size_t offset) const {
    // An offset on the CR or LF of a line end gives that line's end, because the column is clamped
    // to its length.
    offset = std::min(offset, text_.lines.TextSize());
    const std::size_t line = text_.lines.LineOf(offset);
    return Clamped({line, offset - text_.lines.Start(line)});
}

void TextCaret::Place(TextPoint caret, bool extend, bool keepGoal) {
    caret_ = Clamped(caret);
    if (!extend) anchor_ = caret_;
    // Only Up and Down keep the goal, so moving through a short line returns later to the earlier
    // column.
    if (!keepGoal) goalColumn_ = caret_.column;
}

void TextCaret::MoveTo(TextPoint point, bool extend) { Place(point, extend); }

void TextCaret::Left(bool extend, bool byWord) {
    // Without Shift, a selection collapses to its start.
    if (!extend && HasSelection() && !byWord) return Place(std::min(caret_, anchor_), false);
    TextPoint at = caret_;
    if (at.column == 0) {
        // At column 0 the caret goes to the end of the line before. At the very start it stays
        // put, though the selection still drops unless extended.
        if (at.line > 0) at = {at.line - 1, text_.Line(at.line - 1).size()};
        return Place(at, extend);
    }
    if (!byWord) return Place({at.line, at.column - 1}, extend);
    // To the start of this word, or of the word before when already there.
    const std::string_view line = text_.Line(at.line);
    // For example, in "ab  cd", moving from column 4 skips the blanks to 2, then "ab" to 0.
    std::size_t column = at.column;
    while (column > 0 && IsBlank(line[column - 1])) --column;
    while (column > 0 && !IsBlank(line[column - 1])) --column;
    Place({at.line, column}, extend);
}

void TextCaret::Right(bool extend, bool byWord) {
    if (!extend && HasSelection() && !byWord) return Place(std::max(caret_, anchor_), false);
    const std::string_view line = text_.Line(caret_.line);
    if (caret_.column >= line.size()) {
        if (caret_.line + 1 < text_.lines.Count()) return Place({caret_.line + 1, 0}, extend);
        // At the end of the text the caret stays, but the selection still drops unless extended.
        return Place(caret_, extend);
    }
    if (!byWord) return Place({caret_.line, caret_.column + 1}, extend);
    // To the start of the next word.
    std::size_t column = caret_.column;
    while (column < line.size() && !IsBlank(line[column])) ++column;
    while (column < line.size() && IsBlank(line[column])) ++column;
    Place({caret_.line, column}, extend);
}

void TextCaret::Up(std::size_t lines, bool extend) {
    const std::size_t line = caret_.line > lines ? caret_.line - lines : 0;
    Place({line, goalColumn_}, extend, true);
}

void TextCaret::Down(std::size_t lines, bool extend) {
    const std::size_t last = text_.lines.Count() - 1;
    // The subtraction avoids adding past the last line.
    const std::size_t line = last - caret_.line > lines ? caret_.line + lines : last;
    Place({line, goalColumn_}, extend, true);
}

void TextCaret::LineStart(bool extend) { Place({caret_.line, 0}, extend); }

void TextCaret::LineEnd(bool extend) { Place({caret_.line, text_.Line(caret_.line).size()}, extend); }

void TextCaret::TextStart(bool extend) { Place({0, 0}, extend); }

void TextCaret::TextEnd(bool extend) { Place(PointOf(text_.lines.TextSize()), extend); }

void TextCaret::SelectAll() {
    anchor_ = {0, 0};
    // The anchor is set first, and extending keeps it at the start.
    Place(PointOf(text_.lines.TextSize()), true);
}

void TextCaret::SelectWordAt(TextPoint point) {
    point = Clamped(point);
    const std::string_view line = text_.Line(point.line);
    if (line.empty()) return Place(point, false);
    // The character under the point; past the end, the last one.
    const std::size_t at = std::min(point.column, line.size() - 1);
    const bool blank = IsBlank(line[at]);
    std::size_t first = at, end = at + 1;
    while (first > 0 && IsBlank(line[first - 1]) == blank) --first;
    while (end < line.size() && IsBlank(line[end]) == blank) ++end;
    Place({point.line, first}, false);
    Place({point.line, end}, true);
}

void TextCaret::Select(std::size_t anchor, std::size_t caret) {
    Place(PointOf(anchor), false);
    Place(PointOf(caret), true);
}

}  // namespace quorvel
