#include "listing/sorted_names.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <thread>

#include "listing/sort_key_table.h"

namespace quorvel {

std::string_view SortedNamesBuilder::Add(std::wstring_view name) {
    scratch_.clear();
    text_.AppendAnsi(name, scratch_);
    names_.offsets_.push_back(names_.names_.Add(scratch_));
    return scratch_;
}

void SortedNamesBuilder::AppendKey(std::string_view name, std::string& key) const { MakeKey(name, key, wide_); }

// A key's first sixteen bytes, big-endian in two numbers: most comparisons end there,
// without a look at the rest of the key.
struct SortedNamesBuilder::KeyHead {
    static constexpr std::size_t kBytes = 16;
    std::uint64_t high = 0, low = 0;
    KeyHead() = default;
    explicit KeyHead(std::string_view key) {
        for (std::size_t i = 0; i < kBytes; ++i) {
            const std::uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
            (i < 8 ? high : low) = ((i < 8 ? high : low) << 8) | byte;
        }
    }
    auto operator<=>(const KeyHead&) const = default;
};

namespace {

// From this many names on, making the key table pays for itself many times over, and so
// does a second thread for making keys and ordering tied names.
constexpr std::size_t kLargeFrom = 10000;

// Runs the first part of the work on a thread of its own when the work is large and the
// machine has a second processor, the second part on the calling thread, and returns when
// both are done; an error on either is raised here.
template <typename Work>
void InTwoParts(bool large, Work&& work) {
    if (!large || std::thread::hardware_concurrency() < 2) {
        work(0);
        work(1);
        return;
    }
    std::exception_ptr failure;
    {
        std::jthread helper([&] {
            try {
                work(0);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        work(1);
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

// A name's key head and its place in the scan. The rest of its key is not kept: a
// million names would keep tens of megabytes of it, half a gigabyte for names of 240
// characters. Where heads tie, the keys of the tied names are made again, for them alone.
struct SortedNamesBuilder::Pending {
    KeyHead head{};
    std::uint32_t index = 0;
};

// Makes the keys of a range of names.
struct SortedNamesBuilder::KeyMaker {
    const SortedNamesBuilder& builder;
    const SortKeyTable* table;
    std::string key;
    std::wstring wide;

    std::string_view Make(std::uint32_t index) {
        builder.progress_.Step();
        key.clear();
        const std::string_view name = builder.names_.ScannedName(index);
        if (!table || !table->Append(name, key)) builder.MakeKey(name, key, wide);
        return key;
    }
};

void SortedNamesBuilder::MakeKey(std::string_view name, std::string& key, std::wstring& wide) const {
    text_.Widen(name, wide);
    text_.AppendSortKey(wide, key);
}

SortedNames SortedNamesBuilder::Finish() {
    const std::uint32_t count = static_cast<std::uint32_t>(names_.offsets_.size());
    const bool large = count >= kLargeFrom;
    progress_.Begin(WorkStage::Sorting, count);
    std::optional<SortKeyTable> table;
    if (large) {
        table.emplace(text_);
        for (std::uint32_t k = 0; k < count; ++k) table->Learn(names_.ScannedName(k));
    }
    const SortKeyTable* keys = table ? &*table : nullptr;

    std::vector<Pending> pending(count);
    const std::uint32_t middle = count / 2;
    InTwoParts(large, [&](int part) {
        KeyMaker maker{*this, keys, {}, {}};
        for (std::uint32_t k = part ? middle : 0; k < (part ? count : middle); ++k) pending[k] = {KeyHead(maker.Make(k)), k};
    });

    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.head < b.head; });
    // The names whose heads tie, in two parts split between two runs of them.
    std::uint32_t split = middle;
    while (split > 0 && split < count && pending[split].head == pending[split - 1].head) --split;
    InTwoParts(large, [&](int part) {
        KeyMaker maker{*this, keys, {}, {}};
        const auto last = pending.begin() + (part ? count : split);
        for (auto first = pending.begin() + (part ? split : 0); first != last;) {
            const auto end = std::find_if(first, last, [&](const Pending& p) { return p.head != first->head; });
            if (end - first > 1) OrderTied(std::span(first, end), maker);
            first = end;
        }
    });
    names_.order_.reserve(count);
    for (const Pending& p : pending) names_.order_.push_back(p.index);
    return std::move(names_);
}

void SortedNamesBuilder::OrderTied(std::span<Pending> tied, KeyMaker& maker) const {
    // The tied keys are made again and their rests gathered in one place, where sorting
    // reads them without jumping through memory.
    struct Tied {
        std::uint32_t from, length, index;
    };
    std::string gathered;
    std::vector<Tied> order;
    order.reserve(tied.size());
    for (const Pending& p : tied) {
        const std::size_t from = gathered.size();
        const std::string_view key = maker.Make(p.index);
        gathered += key.substr(std::min(KeyHead::kBytes, key.size()));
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
