#pragma once
// The caret of the list panel and the selection it makes with its anchor, moved as in a
// read-only text field: by characters, words, lines, pages, to the ends of a line or of
// the text, with the selection growing while Shift is held.

#include <cstddef>
#include <compare>
#include <utility>

#include "ui/text_view/text_lines.h"

namespace quorvel {

struct TextPoint {
    std::size_t line = 0;
    std::size_t column = 0;  // 0 to the line's length: before the character of that index
    auto operator<=>(const TextPoint&) const = default;
};

class TextCaret {
public:
    explicit TextCaret(const LinedText& text) : text_(text) {}

    TextPoint Caret() const { return caret_; }
    TextPoint Anchor() const { return anchor_; }
    // The selected text as offsets [first, second) into the text.
    std::pair<std::size_t, std::size_t> Selection() const;
    bool HasSelection() const { return caret_ != anchor_; }

    // Each move extends the selection from the anchor when extend, else drops it.
    void MoveTo(TextPoint point, bool extend);
    void Left(bool extend, bool byWord);
    void Right(bool extend, bool byWord);
    void Up(std::size_t lines, bool extend);
    void Down(std::size_t lines, bool extend);
    void LineStart(bool extend);
    void LineEnd(bool extend);
    void TextStart(bool extend);
    void TextEnd(bool extend);

    void SelectAll();
    // The run of non-blank characters at the point, or the run of blanks.
    void SelectWordAt(TextPoint point);
    // From offset to offset, the caret at the second; as an edit control takes them.
    void Select(std::size_t anchor, std::size_t caret);
    std::size_t OffsetOf(TextPoint point) const { return text_.lines.Start(point.line) + point.column; }

private:
    TextPoint Clamped(TextPoint point) const;
    TextPoint PointOf(std::size_t offset) const;
    void Place(TextPoint caret, bool extend, bool keepGoal = false);

    const LinedText& text_;
    TextPoint caret_, anchor_;
    std::size_t goalColumn_ = 0;  // kept while moving up and down through shorter lines
};

}  // namespace quorvel
