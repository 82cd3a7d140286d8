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

class TextLines {
public:
    // The text stays the caller's and must outlive its use here.
    void Reset(std::string_view text);
    // The same text, wherever it lies now: lines found where the text was made stay valid
    // once it has been moved.
    void Attach(std::string_view text) { text_ = text; }

    std::string_view Text() const { return text_; }
    std::size_t Count() const { return starts_.size(); }
    std::size_t Start(std::size_t line) const { return starts_[line]; }
    // The line without its line end.
    std::string_view Line(std::size_t line) const;
    std::size_t Longest() const { return longest_; }
    // The line that holds a text offset; a line end belongs to its line.
    std::size_t LineOf(std::size_t offset) const;

private:
    std::string_view text_;
    std::vector<std::uint32_t> starts_{0};
    std::size_t longest_ = 0;
};

}  // namespace quorvel
