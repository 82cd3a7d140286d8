#pragma once
// Where the list panel draws its text: rows one line high and columns one character wide
// (its font has one width for every character), from the first line and column in view.

#include <algorithm>
#include <cstddef>

#include "ui/text_view/text_caret.h"
#include "ui/text_view/text_lines.h"

namespace quorvel {

// A first line or column moved by that many, never before the first.
inline std::size_t Moved(std::size_t from, long long by) {
    const long long to = static_cast<long long>(from) + by;
    return to < 0 ? 0 : static_cast<std::size_t>(to);
}

struct TextGrid {
    int left = 0, top = 0;  // where the first cell in view begins
    int cellWidth = 1, lineHeight = 1;
    std::size_t firstLine = 0, firstColumn = 0;

    int X(std::size_t column) const {
        return left + (static_cast<int>(column) - static_cast<int>(firstColumn)) * cellWidth;
    }
    int Y(std::size_t line) const { return top + (static_cast<int>(line) - static_cast<int>(firstLine)) * lineHeight; }

    // Caret places across a view that wide: a place is in view while a caret of that width
    // drawn there fits whole, so the place after the last character that fits is one too.
    std::size_t CaretPlaces(int width, int caretWidth) const {
        const int room = width - left - caretWidth;
        return room < 0 ? 1 : static_cast<std::size_t>(room / cellWidth) + 1;
    }

    // The first line and column in view that show the caret: the same while it is in view,
    // else moved the least that brings it in. rows: whole lines in view.
    TextPoint FirstToShow(TextPoint caret, std::size_t rows, std::size_t places) const {
        TextPoint first{firstLine, firstColumn};
        if (caret.line < first.line)
            first.line = caret.line;
        else if (caret.line >= first.line + rows)
            first.line = caret.line - rows + 1;
        if (caret.column < first.column)
            first.column = caret.column;
        else if (caret.column >= first.column + places)
            first.column = caret.column - places + 1;
        return first;
    }

    // The caret place nearest to a point, which may lie outside the view: the row under it,
    // the boundary between characters nearest to it, within the text.
    TextPoint PointAt(int x, int y, const TextLines& lines) const {
        const long long row = FloorDiv(y - top, lineHeight);
        const long long line = std::clamp<long long>(static_cast<long long>(firstLine) + row, 0,
                                                     static_cast<long long>(lines.Count()) - 1);
        const long long column = static_cast<long long>(firstColumn) + FloorDiv(x - left + cellWidth / 2, cellWidth);
        const std::size_t length = lines.Length(static_cast<std::size_t>(line));
        return {static_cast<std::size_t>(line),
                static_cast<std::size_t>(std::clamp<long long>(column, 0, static_cast<long long>(length)))};
    }

private:
    static long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

}  // namespace quorvel
