#include "listing/sort_key_table.h"

#include <algorithm>
#include <map>

namespace quorvel {
namespace {

std::string KeyOf(const LocaleText& text, std::string_view ansi) {
    std::string key;
    text.AppendSortKey(text.Widen(ansi), key);
    return key;
}

}  // namespace

SortKeyTable::SortKeyTable(const LocaleText& text, const Used& used) {
    // A character's weight is what its key gains when it stands twice: key(cc) = w w tail
    // and key(c) = w tail. The tail most characters share is the table's tail.
    std::array<std::string, 256> tails;
    std::map<std::string, int> tailCounts;
    for (int c = 0x20; c < 0x100; ++c) {
        if (!used[c]) continue;
        const std::string one(1, static_cast<char>(c)), two(2, static_cast<char>(c));
        const std::string single = KeyOf(text, one), twice = KeyOf(text, two);
        if (twice.size() <= single.size()) continue;
        const std::size_t size = twice.size() - single.size();
        if (size > Weight{}.bytes.size() || twice.compare(0, size, single, 0, size) != 0 ||
            twice.compare(size, std::string::npos, single) != 0)
            continue;
        weights_[c].size = static_cast<std::uint8_t>(size);
        single.copy(weights_[c].bytes.data(), size);
        tails[c] = single.substr(size);
        ++tailCounts[tails[c]];
    }
    if (tailCounts.empty()) return;
    tail_ = std::max_element(tailCounts.begin(), tailCounts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
    for (int c = 0; c < 0x100; ++c)
        if (weights_[c].size && tails[c] != tail_) weights_[c].size = 0;

    // Every pair must be its two weights and the tail; both characters of a pair that is
    // not leave the table. Whether a pair agrees depends on its two characters alone, so one
    // pass leaves only characters whose pairs all agree.
    std::string expected;
    for (int a = 0; a < 0x100; ++a) {
        for (int b = 0; b < 0x100 && weights_[a].size; ++b) {
            if (!weights_[b].size) continue;
            expected.assign(weights_[a].View()).append(weights_[b].View()).append(tail_);
            if (KeyOf(text, std::string{static_cast<char>(a), static_cast<char>(b)}) != expected)
                weights_[a].size = weights_[b].size = 0;
        }
    }
}

bool SortKeyTable::Append(std::string_view name, std::string& key) const {
    const std::size_t start = key.size();
    for (const char c : name) {
        const Weight& weight = weights_[static_cast<unsigned char>(c)];
        if (!weight.size) {
            key.resize(start);
            return false;
        }
        key.append(weight.bytes.data(), weight.size);
    }
    key += tail_;
    return true;
}

}  // namespace quorvel
