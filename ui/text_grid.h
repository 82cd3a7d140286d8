#pragma once
// Where the list panel draws its text: rows one line high and columns one character wide
// (its font has one width for every character), from the first line and column in view.

#include <algorithm>
#include <cstddef>

#include "ui/text_caret.h"
#include "ui/text_lines.h"

namespace quorvel {

struct TextGrid {
    int left = 0, top = 0;  // where the first cell in view begins
    int cellWidth = 1, lineHeight = 1;
    std::size_t firstLine = 0, firstColumn = 0;

    int X(std::size_t column) const {
        return left + (static_cast<int>(column) - static_cast<int>(firstColumn)) * cellWidth;
    }
    int Y(std::size_t line) const { return top + (static_cast<int>(line) - static_cast<int>(firstLine)) * lineHeight; }

    // The caret place nearest to a point, which may lie outside the view: the row under it,
    // the boundary between characters nearest to it, within the text.
    TextPoint PointAt(int x, int y, const TextLines& lines) const {
        const long long row = FloorDiv(y - top, lineHeight);
        const long long line = std::clamp<long long>(static_cast<long long>(firstLine) + row, 0,
                                                     static_cast<long long>(lines.Count()) - 1);
        const long long column = static_cast<long long>(firstColumn) + FloorDiv(x - left + cellWidth / 2, cellWidth);
        const std::size_t length = lines.Line(static_cast<std::size_t>(line)).size();
        return {static_cast<std::size_t>(line),
                static_cast<std::size_t>(std::clamp<long long>(column, 0, static_cast<long long>(length)))};
    }

private:
    static long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

}  // namespace quorvel
