#pragma once
// The lines of a text that the list panel shows, found once, so that any line is reached
// at once however long the text is. A line ends with LF, or CR LF; the text after the last
// line end is one more line, empty when the text ends with a line end, as an edit control
// counts them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel {

// Where the lines of a text start and how long they are: offsets only, so the lines stay
// right for the same text after it moved (a std::string moved elsewhere, its short form
// included), and may be found on another thread than the one that shows them.
class TextLines {
public:
    // One pass over the text; it is not kept.
    void Reset(std::string_view text);

    std::size_t Count() const { return starts_.size(); }
    std::size_t Start(std::size_t line) const { return starts_[line]; }
    // Characters of the line without its line end.
    std::size_t Length(std::size_t line) const;
    std::size_t Longest() const { return longest_; }
    std::size_t TextSize() const { return size_; }
    // The line that holds a text offset; a line end belongs to its line.
    std::size_t LineOf(std::size_t offset) const;

private:
    std::vector<std::uint32_t> starts_{0};
    std::vector<bool> endsWithCr_{false};  // per line: it ends with CR LF, not LF alone
    std::size_t size_ = 0;
    std::size_t longest_ = 0;
};

// A text and its lines, as the panel shows it. The text stays its owner's.
struct LinedText {
    std::string_view text;
    TextLines lines;

    std::string_view Line(std::size_t line) const { return text.substr(lines.Start(line), lines.Length(line)); }
};

}  // namespace quorvel
