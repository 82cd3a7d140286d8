#include "listing/sorted_names.h"

#include <algorithm>
#include <span>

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

// A key's first sixteen bytes, big-endian in two numbers: most comparisons end there,
// without a look at the rest of the key.
struct SortedNamesBuilder::KeyHead {
    std::uint64_t high = 0, low = 0;
    explicit KeyHead(std::string_view key) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
            (i < 8 ? high : low) = ((i < 8 ? high : low) << 8) | byte;
        }
    }
    auto operator<=>(const KeyHead&) const = default;
};

namespace {

// Most names keep the rest of their key, so that names whose heads tie are ordered at
// once. The keys of long names are not kept: a million names of 240 characters would keep
// half a gigabyte of them. Where such a name's head ties, the keys of the tied names are
// made again, for them alone.
constexpr std::size_t kKeptRest = 96;
constexpr std::uint32_t kNotKept = 0xFFFFFFFF;

}  // namespace

struct SortedNamesBuilder::Pending {
    KeyHead head;
    std::uint32_t rest;  // the key after its head, in the arena, or kNotKept
    std::uint32_t index;
};

SortedNames SortedNamesBuilder::Finish() {
    const std::size_t count = names_.offsets_.size();
    ByteArena rests;
    std::vector<Pending> pending;
    pending.reserve(count);
    std::string key;
    for (std::uint32_t k = 0; k < count; ++k) {
        heartbeat_.Beat();
        key.clear();
        AppendKey(names_.ScannedName(k), key);
        const std::string_view rest = std::string_view(key).substr(std::min<std::size_t>(16, key.size()));
        pending.push_back({KeyHead(key), rest.size() <= kKeptRest ? rests.Add(rest) : kNotKept, k});
    }
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.head < b.head; });
    for (auto first = pending.begin(); first != pending.end();) {
        const auto end = std::find_if(first, pending.end(), [&](const Pending& p) { return p.head != first->head; });
        if (end - first > 1) OrderTied(std::span(first, end), rests);
        first = end;
    }
    names_.order_.reserve(count);
    for (const Pending& p : pending) names_.order_.push_back(p.index);
    return std::move(names_);
}

void SortedNamesBuilder::OrderTied(std::span<Pending> tied, const ByteArena& rests) const {
    const auto name = [&](std::uint32_t index) { return names_.ScannedName(index); };
    if (std::all_of(tied.begin(), tied.end(), [](const Pending& p) { return p.rest != kNotKept; })) {
        std::sort(tied.begin(), tied.end(), [&](const Pending& a, const Pending& b) {
            return Before({rests.At(a.rest), name(a.index)}, {rests.At(b.rest), name(b.index)});
        });
        return;
    }
    struct Keyed {
        std::string key;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(tied.size());
    for (const Pending& p : tied) {
        heartbeat_.Beat();
        keyed.push_back({{}, p.index});
        AppendKey(name(p.index), keyed.back().key);
    }
    std::sort(keyed.begin(), keyed.end(),
              [&](const Keyed& a, const Keyed& b) { return Before({a.key, name(a.index)}, {b.key, name(b.index)}); });
    for (std::size_t i = 0; i < keyed.size(); ++i) tied[i].index = keyed[i].index;
}

}  // namespace quorvel
