#include "listing/sorted_names.h"

#include <algorithm>
#include <exception>

namespace quorvel {

namespace {

// Names are handed to the second thread in batches of this many; a folder of fewer has
// its keys made at the end, from the locale, as the key table would not pay for itself.
constexpr std::size_t kBatch = 4096;

// Runs the first part of the work on a thread of its own when the work is large and the
// machine has a second processor, the second part on the calling thread, and returns when
// both are done; an error on either is raised here.
template <typename Work>
void InTwoParts(bool large, Work&& work) {
    if (!large) {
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

SortedNamesBuilder::SortedNamesBuilder(const LocaleText& text, Progress& progress)
    : text_(text), progress_(progress), twoProcessors_(std::thread::hardware_concurrency() >= 2) {}

std::string_view SortedNamesBuilder::Add(std::wstring_view name) {
    // Room for the name in the batch first, so that a failure leaves batch and names alike.
    if (batch_.capacity() == 0 && twoProcessors_) batch_.reserve(kBatch);
    scratch_.clear();
    text_.AppendAnsi(name, scratch_);
    const std::uint32_t offset = names_.names_.Add(scratch_);
    names_.offsets_.push_back(offset);
    if (batch_.capacity() == 0) return scratch_;
    batch_.push_back(names_.names_.At(offset));
    if (batch_.size() == kBatch) {
        if (!background_) {
            keys_.emplace(text_, true);
            background_ = std::make_unique<BackgroundKeys>(*keys_, progress_);
        }
        const std::uint32_t first = static_cast<std::uint32_t>(names_.offsets_.size() - kBatch);
        background_->Give(first, std::move(batch_));
        batch_ = {};
    }
    return scratch_;
}

void SortedNamesBuilder::AppendKey(std::string_view name, std::string& key) const {
    text_.Widen(name, wide_);
    text_.AppendSortKey(wide_, key);
}

SortedNames SortedNamesBuilder::Finish() {
    const std::uint32_t count = static_cast<std::uint32_t>(names_.offsets_.size());
    progress_.Begin(WorkStage::Sorting, count);
    if (!keys_) keys_.emplace(text_, count >= kBatch);
    // The keys made beside the scan, then those of the names after them.
    std::vector<KeyedName> keyed;
    {
        std::vector<std::vector<KeyedName>> made;
        if (background_) made = background_->Finish();
        keyed.reserve(count);
        for (auto& part : made) {
            keyed.insert(keyed.end(), part.begin(), part.end());
            progress_.Advance(part.size());
            std::vector<KeyedName>().swap(part);
        }
    }
    for (std::uint32_t k = static_cast<std::uint32_t>(keyed.size()); k < count; ++k) {
        progress_.Step();
        keyed.push_back(keys_->Make(k, names_.ScannedName(k)));
    }
    batch_ = {};

    std::sort(keyed.begin(), keyed.end(), [](const KeyedName& a, const KeyedName& b) { return a.head < b.head; });
    // The names whose heads tie, in two parts split between two runs of them.
    const bool large = count >= kBatch && twoProcessors_;
    std::uint32_t split = count / 2;
    while (split > 0 && split < count && keyed[split].head == keyed[split - 1].head) --split;
    InTwoParts(large, [&](int part) {
        std::string gathered;
        const auto last = keyed.begin() + (part ? count : split);
        for (auto first = keyed.begin() + (part ? split : 0); first != last;) {
            const auto end = std::find_if(first, last, [&](const KeyedName& k) { return k.head != first->head; });
            if (end - first > 1) OrderTied(std::span(first, end), *keys_, gathered);
            first = end;
        }
    });
    names_.order_.reserve(count);
    for (const KeyedName& k : keyed) names_.order_.push_back(k.index);
    return std::move(names_);
}

void SortedNamesBuilder::OrderTied(std::span<KeyedName> tied, const NameKeys& keys, std::string& gathered) const {
    // The rests of the tied keys gathered in one place, where sorting reads them without
    // jumping through memory.
    struct Tied {
        std::uint32_t from, length, index;
    };
    gathered.clear();
    std::vector<Tied> order;
    order.reserve(tied.size());
    std::string key;
    // The tied names lie all over the names' memory: each is asked for ahead of need, its
    // offset first, its bytes once the offset is there.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < tied.size(); ++i) {
        if (i + 2 * kAhead < tied.size()) __builtin_prefetch(&names_.offsets_[tied[i + 2 * kAhead].index]);
        if (i + kAhead < tied.size()) __builtin_prefetch(names_.names_.Locate(names_.offsets_[tied[i + kAhead].index]));
        const KeyedName& k = tied[i];
        key.clear();
        keys.Recall(k.index, names_.ScannedName(k.index), key);
        const std::size_t from = gathered.size();
        gathered.append(key, std::min(KeyHead::kBytes, key.size()));
        order.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(gathered.size() - from), k.index});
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
