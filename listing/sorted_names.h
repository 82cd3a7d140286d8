#pragma once
// The names of the listed folder's files, sorted: each name as the system reports it
// (kept for size look-ups) and in the ANSI code page (what the list shows).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "listing/name_order.h"
#include "platform/locale_text.h"

namespace quorvel {

class SortedNames {
public:
    std::size_t Count() const { return order_.size(); }
    // The name at sorted position i, in the ANSI code page.
    std::string_view Name(std::size_t i) const { return AnsiAt(order_[i]); }
    std::wstring_view WideName(std::size_t i) const { return WideAt(order_[i]); }
    // Where the name at sorted position i stood in the scan.
    std::size_t ScanIndex(std::size_t i) const { return order_[i]; }
    // The k-th listed name in the order the scan met it.
    std::wstring_view ScannedName(std::size_t k) const { return WideAt(k); }

private:
    friend class SortedNamesBuilder;
    struct Item {
        std::uint32_t wideOffset, wideLength, ansiOffset, ansiLength;
    };
    std::string_view AnsiAt(std::size_t k) const { return {ansi_.data() + items_[k].ansiOffset, items_[k].ansiLength}; }
    std::wstring_view WideAt(std::size_t k) const { return {wide_.data() + items_[k].wideOffset, items_[k].wideLength}; }

    std::wstring wide_;
    std::string ansi_;
    std::vector<Item> items_;            // in scan order
    std::vector<std::uint32_t> order_;   // scan indexes in sorted order
};

// Collects names as a scan meets them and sorts them once at the end: one sort key per
// name instead of a locale comparison per pair, and no insertion into a sorted array.
class SortedNamesBuilder {
public:
    explicit SortedNamesBuilder(const LocaleText& text) : text_(text) {}

    // The returned views stay valid until the next Add.
    RankedName Add(std::wstring_view name);
    SortedNames Finish();

private:
    struct Pending {
        std::uint64_t prefix;  // the key's first bytes, big-endian: most comparisons end here
        std::uint32_t keyOffset, keyLength, index;
    };
    const LocaleText& text_;
    SortedNames names_;
    std::string keys_;
    std::vector<Pending> pending_;
};

}  // namespace quorvel
