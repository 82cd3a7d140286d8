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
    text_.Widen(name, wide_);
    text_.AppendSortKey(wide_, key);
}

namespace {

// A key's first sixteen bytes, big-endian in two numbers: most comparisons end there,
// without a look at the rest of the key.
struct KeyHead {
    std::uint64_t high = 0, low = 0;
    explicit KeyHead(std::string_view key) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
            (i < 8 ? high : low) = ((i < 8 ? high : low) << 8) | byte;
        }
    }
    auto operator<=>(const KeyHead&) const = default;
};

}  // namespace

SortedNames SortedNamesBuilder::Finish() {
    struct Pending {
        KeyHead head;
        std::uint32_t restOffset;  // the key after its head, in the arena
        std::uint32_t index;
    };
    const std::size_t count = names_.offsets_.size();
    ByteArena rests;
    std::vector<Pending> pending;
    pending.reserve(count);
    std::string key;
    for (std::uint32_t k = 0; k < count; ++k) {
        heartbeat_.Beat();
        key.clear();
        AppendKey(names_.ScannedName(k), key);
        const std::string_view whole = key;
        pending.push_back({KeyHead(whole), rests.Add(whole.substr(std::min<std::size_t>(16, whole.size()))), k});
    }
    std::sort(pending.begin(), pending.end(), [&](const Pending& a, const Pending& b) {
        if (a.head != b.head) return a.head < b.head;
        return Before({rests.At(a.restOffset), names_.ScannedName(a.index)},
                      {rests.At(b.restOffset), names_.ScannedName(b.index)});
    });
    names_.order_.reserve(count);
    for (const Pending& p : pending) names_.order_.push_back(p.index);
    return std::move(names_);
}

}  // namespace quorvel
