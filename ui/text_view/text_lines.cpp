#include "ui/text_view/text_lines.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

void TextLines::Reset(std::string_view text) {
    text_ = text;
    starts_.clear();
    starts_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    starts_.push_back(0);
    longest_ = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!feed) break;
        starts_.push_back(static_cast<std::uint32_t>(feed + 1 - begin));
        at = feed + 1;
    }
    for (std::size_t line = 0; line < starts_.size(); ++line) longest_ = std::max(longest_, Line(line).size());
}

std::string_view TextLines::Line(std::size_t line) const {
    const std::size_t start = starts_[line];
    std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    if (end > start && text_[end - 1] == '\r' && line + 1 < starts_.size()) --end;
    return text_.substr(start, end - start);
}

std::size_t TextLines::LineOf(std::size_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

}  // namespace quorvel
