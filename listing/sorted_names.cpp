#include "listing/sorted_names.h"

#include <algorithm>

namespace quorvel {

RankedName SortedNamesBuilder::Add(std::wstring_view name) {
    SortedNames::Item item{};
    item.wideOffset = static_cast<std::uint32_t>(names_.wide_.size());
    item.wideLength = static_cast<std::uint32_t>(name.size());
    item.ansiOffset = static_cast<std::uint32_t>(names_.ansi_.size());
    names_.wide_.append(name);
    text_.AppendAnsi(name, names_.ansi_);
    item.ansiLength = static_cast<std::uint32_t>(names_.ansi_.size() - item.ansiOffset);

    Pending pending{};
    pending.keyOffset = static_cast<std::uint32_t>(keys_.size());
    text_.AppendSortKey(name, keys_);
    pending.keyLength = static_cast<std::uint32_t>(keys_.size() - pending.keyOffset);
    for (std::uint32_t i = 0; i < 8; ++i) {
        const unsigned char byte = i < pending.keyLength ? keys_[pending.keyOffset + i] : 0;
        pending.prefix = (pending.prefix << 8) | byte;
    }
    pending.index = static_cast<std::uint32_t>(names_.items_.size());

    names_.items_.push_back(item);
    pending_.push_back(pending);
    return {std::string_view(keys_).substr(pending.keyOffset, pending.keyLength), names_.WideAt(pending.index)};
}

SortedNames SortedNamesBuilder::Finish() {
    const std::string_view keys = keys_;
    std::sort(pending_.begin(), pending_.end(), [&](const Pending& a, const Pending& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return Before({keys.substr(a.keyOffset, a.keyLength), names_.WideAt(a.index)},
                      {keys.substr(b.keyOffset, b.keyLength), names_.WideAt(b.index)});
    });
    names_.order_.reserve(pending_.size());
    for (const Pending& p : pending_) names_.order_.push_back(p.index);
    keys_ = {};
    pending_ = {};
    return std::move(names_);
}

}  // namespace quorvel
