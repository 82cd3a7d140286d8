#pragma once
// The sort keys of a folder's names, each made once. The sort keeps a key's first sixteen
// bytes; the rest, where those tie, is had again from the key table, or, for a name whose
// key only the locale could make, from the whole key kept when it was made, so that the
// locale is asked once for each name at most.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "listing/byte_arena.h"
#include "listing/sort_key_table.h"
#include "platform/locale_text.h"

namespace quorvel {

// A key's first sixteen bytes in four big-endian numbers: most comparisons end there.
struct KeyHead {
    static constexpr std::size_t kBytes = 16;
    std::uint32_t words[kBytes / 4] = {};
    KeyHead() = default;
    explicit KeyHead(std::string_view key);
    auto operator<=>(const KeyHead&) const = default;
};

// A name's key head and its place in the scan.
struct KeyedName {
    KeyHead head;
    std::uint32_t index = 0;
};

class NameKeys {
public:
    // By table for many names, where learning the table pays for itself; else from the locale.
    NameKeys(const LocaleText& text, bool byTable);

    // Makes the key of the name at a scan index, once for each index.
    KeyedName Make(std::uint32_t index, std::string_view name);
    // The whole key of a name made before, appended. Callable from several threads once
    // no key is being made.
    void Recall(std::uint32_t index, std::string_view name, std::string& key) const;

private:
    const LocaleText& text_;
    std::optional<SortKeyTable> table_;
    ByteArena asked_;                                           // the keys the locale made
    std::vector<std::pair<std::uint32_t, std::uint32_t>> askedAt_;  // scan index, offset in asked_
    std::string key_;
    std::wstring wide_;
};

}  // namespace quorvel
