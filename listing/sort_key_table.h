#pragma once
// Sort keys made by table. For most characters the locale's key of a name is the keys of
// its characters put end to end, ahead of a tail that is the same for them all: such a key
// is made by copying a few bytes a character instead of asking the locale, which for a
// folder of a million names saves a second. The table is made from the locale's own keys
// and checked against them for every pair of characters; a name with any other character
// (one with an accent or a case of its own weight, one the locale ignores, one that forms
// a pair of its own with a neighbour) gets its key from the locale as before.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/locale_text.h"

namespace quorvel {

class SortKeyTable {
public:
    // Asks the locale for the keys of the single-byte characters that are used, and of
    // every pair of them.
    using Used = std::array<bool, 256>;
    SortKeyTable(const LocaleText& text, const Used& used);

    // Appends the locale's key of a name in the ANSI code page, when every character of it
    // is in the table; false, and nothing appended, otherwise.
    bool Append(std::string_view name, std::string& key) const;

private:
    struct Weight {
        std::uint8_t size = 0;  // 0: not in the table
        std::array<char, 7> bytes{};
        std::string_view View() const { return {bytes.data(), size}; }
    };
    std::array<Weight, 256> weights_{};
    std::string tail_;
};

}  // namespace quorvel
