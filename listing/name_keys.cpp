#include "listing/name_keys.h"

#include <algorithm>

namespace quorvel {

KeyHead::KeyHead(std::string_view key) {
    for (std::size_t i = 0; i < kBytes; ++i) {
        const std::uint32_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
        words[i / 4] = (words[i / 4] << 8) | byte;
    }
}

NameKeys::NameKeys(const LocaleText& text, bool byTable) : text_(text) {
    if (byTable) table_.emplace(text);
}

KeyedName NameKeys::Make(std::uint32_t index, std::string_view name) {
    key_.clear();
    if (table_ && (table_->Append(name, key_) || (table_->Learn(name) && table_->Append(name, key_))))
        return {KeyHead(key_), index};
    text_.Widen(name, wide_);
    text_.AppendSortKey(wide_, key_);
    // A name made again, after the work on it broke off, replaces what was kept of it.
    while (!askedAt_.empty() && askedAt_.back().first >= index) askedAt_.pop_back();
    askedAt_.emplace_back(index, asked_.Add(key_));
    return {KeyHead(key_), index};
}

void NameKeys::Recall(std::uint32_t index, std::string_view name, std::string& key) const {
    // A name the table could not place when its key was made has a character it never will.
    if (table_ && table_->Append(name, key)) return;
    const auto at = std::lower_bound(askedAt_.begin(), askedAt_.end(), std::pair(index, std::uint32_t{0}));
    key += asked_.At(at->second);
}

}  // namespace quorvel
