#pragma once
// The names of the listed folder's files in the ANSI code page, sorted. They are what
// the list shows and what the size look-up compares, as single-byte names would be.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listing/background_keys.h"
#include "listing/byte_arena.h"
#include "listing/name_keys.h"
#include "listing/name_order.h"
#include "platform/locale_text.h"
#include "platform/progress.h"

namespace quorvel {

class SortedNames {
public:
    std::size_t Count() const { return order_.size(); }
    // The name at sorted position i.
    std::string_view Name(std::size_t i) const { return names_.At(offsets_[order_[i]]); }
    // Where the name at sorted position i stood in the scan.
    std::size_t ScanIndex(std::size_t i) const { return order_[i]; }
    // Reading the names in sorted order jumps through memory: these ask for what Name(i)
    // reads ahead of need, its offset first, its bytes once the offset is there.
    void PrefetchOffset(std::size_t i) const { __builtin_prefetch(&offsets_[order_[i]]); }
    void PrefetchName(std::size_t i) const { __builtin_prefetch(names_.Locate(offsets_[order_[i]])); }
    // The k-th listed name in the order the scan met it.
    std::string_view ScannedName(std::size_t k) const { return names_.At(offsets_[k]); }

private:
    friend class SortedNamesBuilder;
    ByteArena names_;
    std::vector<std::uint32_t> offsets_;  // in scan order
    std::vector<std::uint32_t> order_;    // scan indexes in sorted order
};

// Collects names as a scan meets them and sorts them once at the end: one sort key per
// name instead of a locale comparison per pair, and no insertion into a sorted array. For
// a large folder the keys are made on a second thread while the scan reads on, from the
// single-byte names, in batches; at the end only the sort is left. Each key made is a step
// of the progress.
class SortedNamesBuilder {
public:
    SortedNamesBuilder(const LocaleText& text, Progress& progress);

    // Keeps the name in the ANSI code page; gives that form, valid until the next Add.
    std::string_view Add(std::wstring_view name);
    // The sort key of a name in the form Add gave.
    void AppendKey(std::string_view name, std::string& key) const;
    SortedNames Finish();

private:
    // Puts names whose key heads tie in order by their whole keys.
    void OrderTied(std::span<KeyedName> tied, const NameKeys& keys, std::string& gathered) const;

    const LocaleText& text_;
    Progress& progress_;
    const bool twoProcessors_;
    SortedNames names_;
    std::string scratch_;
    mutable std::wstring wide_;
    // Once the folder is large: the keys, made beside the scan by a thread that ends, with
    // the builder, before the names it reads and the keys it makes.
    std::optional<NameKeys> keys_;
    std::unique_ptr<BackgroundKeys> background_;
    std::vector<std::string_view> batch_;  // the names not yet handed over
};

}  // namespace quorvel
