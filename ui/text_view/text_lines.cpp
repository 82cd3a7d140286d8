/*
 * Reset scans the text once, finding each LF with memchr. It records where every line starts,
 * whether it ends in CR LF, and the longest length. Length and LineOf then work from these offsets
 * alone.
 */
#include "ui/text_view/text_lines.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

void TextLines::Reset(std::string_view text) {
    const std::size_t feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    starts_.clear();
    endsWithCr_.clear();
    starts_.reserve(feeds + 1);
    endsWithCr_.reserve(feeds + 1);
    starts_.push_back(0);
    size_ = text.size();
    longest_ = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!feed) break;
        // feed > at keeps an empty line's check off the LF before it and off the byte before the
        // text.
        endsWithCr_.push_back(feed > at && feed[-1] == '\r');  // the line that ends here
        starts_.push_back(static_cast<std::uint32_t>(feed + 1 - begin));
        longest_ = std::max(longest_, Length(starts_.size() - 2));
        at = feed + 1;
    }
    endsWithCr_.push_back(false);  // the last line has no line end
    longest_ = std::max(longest_, Length(starts_.size() - 1));
}

std::size_t TextLines::Length(std::size_t line) const {
    if (line + 1 == starts_.size()) return size_ - starts_[line];
    return starts_[line + 1] - 1 - (endsWithCr_[line] ? 1 : 0) - starts_[line];
}

std::size_t TextLines::LineOf(std::size_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

}  // namespace quorvel
