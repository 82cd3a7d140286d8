#pragma once
// Sort keys made by table. The locale's key of a name comes in sections: the primary
// weights of its letters end to end; their accents, trailing plain ones left out; then,
// for each character that the word sort weighs apart from the letters (the hyphen, the
// apostrophe, the dashes), its weight and how many letters stand before it; separators
// between, an end byte after. Each character's part is read from the locale's key of the
// character alone, and the character is placed only once the locale's keys of it doubled
// and beside every character placed before it are what the table makes of them. A name of
// placed characters thus gets exactly the locale's key without asking the locale, which
// for a folder of a million names saves seconds; a name with any other character (one
// that forms a letter of its own with a neighbour, one whose key the table cannot read)
// gets its key from the locale.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/locale_text.h"

namespace quorvel {

class SortKeyTable {
public:
    explicit SortKeyTable(const LocaleText& text) : text_(text) {}

    // Learns the characters of a name in the ANSI code page that are met for the first
    // time, asking the locale; whether there were any. Not while another thread appends.
    bool Learn(std::string_view name);

    // Appends the locale's key of a name in the ANSI code page, when every character of it
    // is placed; false, and nothing appended, otherwise. Callable from several threads.
    bool Append(std::string_view name, std::string& key) const;

private:
    enum class Kind : std::uint8_t { Unseen, Refused, Letter, Apart, Ignored };
    struct Weight {
        Kind kind = Kind::Unseen;
        std::array<char, 2> bytes{};  // a letter's primary weight, or the weight kept apart
        char accent = 0;              // a letter's
    };
    static std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }
    void Place(std::uint8_t c);
    // Reads a character's weight from the locale's key of it alone.
    static Weight Read(const std::string& key);
    // Whether the table makes the locale's key of the text.
    bool Agrees(const std::string& ansi) const;

    const LocaleText& text_;
    std::array<Weight, 256> weights_{};
    std::string placed_;  // in the order they were placed
};

}  // namespace quorvel
