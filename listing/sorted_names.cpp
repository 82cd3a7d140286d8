#include "listing/sorted_names.h"

#include <algorithm>
#include <optional>
#include <span>

#include "listing/sort_key_table.h"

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
// From this many names on, making the key table pays for itself many times over.
constexpr std::size_t kTableFrom = 10000;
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
    std::optional<SortKeyTable> table;
    if (count >= kTableFrom) {
        SortKeyTable::Used used{};
        for (std::uint32_t k = 0; k < count; ++k)
            for (const char c : names_.ScannedName(k)) used[static_cast<unsigned char>(c)] = true;
        table.emplace(text_, used);
    }
    std::string key;
    for (std::uint32_t k = 0; k < count; ++k) {
        heartbeat_.Beat();
        key.clear();
        const std::string_view name = names_.ScannedName(k);
        if (!table || !table->Append(name, key)) AppendKey(name, key);
        const std::string_view rest = std::string_view(key).substr(std::min<std::size_t>(16, key.size()));
        pending.push_back({KeyHead(key), rest.size() <= kKeptRest ? rests.Add(rest) : kNotKept, k});
    }
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.head < b.head; });
    for (auto first = pending.begin(); first != pending.end();) {
        const auto end = std::find_if(first, pending.end(), [&](const Pending& p) { return p.head != first->head; });
        if (end - first > 1) OrderTied(std::span(first, end), rests, table ? &*table : nullptr);
        first = end;
    }
    names_.order_.reserve(count);
    for (const Pending& p : pending) names_.order_.push_back(p.index);
    return std::move(names_);
}

void SortedNamesBuilder::OrderTied(std::span<Pending> tied, const ByteArena& rests, const SortKeyTable* table) const {
    // The rests of the tied keys are gathered in one place first: sorted where they lie in
    // the arena, every comparison would jump through memory. A rest not kept is made again.
    struct Tied {
        std::uint32_t from, length, index;
    };
    std::string gathered, key;
    std::vector<Tied> order;
    order.reserve(tied.size());
    for (const Pending& p : tied) {
        const std::size_t from = gathered.size();
        if (p.rest != kNotKept) {
            gathered += rests.At(p.rest);
        } else {
            heartbeat_.Beat();
            key.clear();
            const std::string_view name = names_.ScannedName(p.index);
            if (!table || !table->Append(name, key)) AppendKey(name, key);
            gathered += std::string_view(key).substr(std::min<std::size_t>(16, key.size()));
        }
        order.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(gathered.size() - from), p.index});
    }
    const auto rest = [&](const Tied& t) { return std::string_view(gathered).substr(t.from, t.length); };
    std::sort(order.begin(), order.end(), [&](const Tied& a, const Tied& b) {
        // The names themselves only where the keys are equal: reading them costs a jump too.
        if (const int c = rest(a).compare(rest(b)); c != 0) return c < 0;
        return names_.ScannedName(a.index) < names_.ScannedName(b.index);
    });
    for (std::size_t i = 0; i < order.size(); ++i) tied[i].index = order[i].index;
}

}  // namespace quorvel
