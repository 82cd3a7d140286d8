#include "listing/sorted_names.h"

#include <algorithm>

namespace quorvel {

std::string_view SortedNamesBuilder::Add(std::wstring_view name) {
    scratch_.clear();
    text_.AppendAnsi(name, scratch_);
    names_.offsets_.push_back(names_.names_.Add(scratch_));
    return scratch_;
}

void SortedNamesBuilder::AppendKey(std::string_view name, std::string& key) const {
    text_.AppendSortKey(text_.Widen(name), key);
}

SortedNames SortedNamesBuilder::Finish() {
    struct Pending {
        std::uint64_t prefix;  // the key's first bytes, big-endian: most comparisons end here
        std::uint32_t keyOffset, index;
    };
    const std::size_t count = names_.offsets_.size();
    ByteArena keys;
    std::vector<Pending> pending(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        scratch_.clear();
        AppendKey(names_.ScannedName(k), scratch_);
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i)
            prefix = (prefix << 8) | (i < scratch_.size() ? static_cast<unsigned char>(scratch_[i]) : 0);
        pending[k] = {prefix, keys.Add(scratch_), k};
    }
    std::sort(pending.begin(), pending.end(), [&](const Pending& a, const Pending& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return Before({keys.At(a.keyOffset), names_.ScannedName(a.index)},
                      {keys.At(b.keyOffset), names_.ScannedName(b.index)});
    });
    names_.order_.reserve(count);
    for (const Pending& p : pending) names_.order_.push_back(p.index);
    return std::move(names_);
}

}  // namespace quorvel
