#include "listing/sort_key_table.h"

namespace quorvel {
namespace {

constexpr char kSeparator = '\x01', kEnd = '\0';
// The accent of a letter that has none; the locale leaves it out at the end of a name.
constexpr char kPlain = '\x02';
// A weight kept apart is marked with 0xFFFF less the number of letters before it.
constexpr unsigned kApartMark = 0xFFFF;
// Between the accents and the weights kept apart: the sections of case and of other
// weights, empty for keys that ignore case.
constexpr std::string_view kMiddle = "\x01\x01\x01";

}  // namespace

bool SortKeyTable::Learn(std::string_view name) {
    bool learnt = false;
    for (const char c : name) {
        if (weights_[Byte(c)].kind != Kind::Unseen) continue;
        Place(Byte(c));
        learnt = true;
    }
    return learnt;
}

void SortKeyTable::Place(std::uint8_t c) {
    const std::string one(1, static_cast<char>(c));
    std::string key;
    text_.AppendSortKey(text_.Widen(one), key);
    weights_[c] = Read(key);
    if (weights_[c].kind == Kind::Refused) return;
    // A pair that forms a letter of its own, or weighs otherwise than its two characters,
    // shows beside them; a name without the new character never holds such a pair.
    bool agrees = false;
    try {
        agrees = Agrees(one + one);
        for (std::size_t i = 0; agrees && i < placed_.size(); ++i)
            agrees = Agrees(one + placed_[i]) && Agrees(placed_[i] + one);
        if (agrees) placed_ += static_cast<char>(c);
    } catch (...) {
        weights_[c] = {Kind::Refused};  // not placed unchecked
        throw;
    }
    if (!agrees) weights_[c] = {Kind::Refused};
}

SortKeyTable::Weight SortKeyTable::Read(const std::string& key) {
    // primary, separator, accents, the middle, kept apart, end
    if (key.empty()) return {Kind::Refused};
    const std::size_t primaryEnd = key.find(kSeparator);
    const std::size_t accentsEnd = primaryEnd == std::string::npos ? primaryEnd : key.find(kSeparator, primaryEnd + 1);
    if (accentsEnd == std::string::npos || key.compare(accentsEnd, kMiddle.size(), kMiddle) != 0 || key.back() != kEnd)
        return {Kind::Refused};
    const std::string_view primary = std::string_view(key).substr(0, primaryEnd);
    const std::string_view accents = std::string_view(key).substr(primaryEnd + 1, accentsEnd - primaryEnd - 1);
    const std::size_t apartStart = accentsEnd + kMiddle.size();
    const std::string_view apart = std::string_view(key).substr(apartStart, key.size() - 1 - apartStart);
    if (primary.size() == 2 && accents.size() <= 1 && apart.empty())
        return {Kind::Letter, {primary[0], primary[1]}, accents.empty() ? kPlain : accents[0]};
    if (primary.empty() && accents.empty() && apart.size() == 4 && Byte(apart[0]) == (kApartMark >> 8) &&
        Byte(apart[1]) == (kApartMark & 0xFF))
        return {Kind::Apart, {apart[2], apart[3]}};
    if (primary.empty() && accents.empty() && apart.empty()) return {Kind::Ignored};
    return {Kind::Refused};
}

bool SortKeyTable::Agrees(const std::string& ansi) const {
    std::string byTable, byLocale;
    text_.AppendSortKey(text_.Widen(ansi), byLocale);
    return Append(ansi, byTable) && byTable == byLocale;
}

bool SortKeyTable::Append(std::string_view name, std::string& key) const {
    const std::size_t start = key.size();
    // The primary weights, and how far the accents and the weights kept apart reach.
    std::size_t letters = 0, accented = 0;
    bool apart = false;
    for (const char c : name) {
        const Weight& weight = weights_[Byte(c)];
        switch (weight.kind) {
        case Kind::Letter:
            key.append(weight.bytes.data(), weight.bytes.size());
            ++letters;
            if (weight.accent != kPlain) accented = letters;
            break;
        case Kind::Apart:
            apart = true;
            break;
        case Kind::Ignored:
            break;
        default:
            key.resize(start);
            return false;
        }
    }
    key += kSeparator;
    if (accented) {
        std::size_t letter = 0;
        for (const char c : name) {
            const Weight& weight = weights_[Byte(c)];
            if (weight.kind != Kind::Letter) continue;
            key += weight.accent;
            if (++letter == accented) break;
        }
    }
    key += kMiddle;
    if (apart) {
        std::size_t before = 0;
        for (const char c : name) {
            const Weight& weight = weights_[Byte(c)];
            if (weight.kind == Kind::Letter) ++before;
            if (weight.kind != Kind::Apart) continue;
            const unsigned mark = kApartMark - static_cast<unsigned>(before);
            key += static_cast<char>(mark >> 8);
            key += static_cast<char>(mark & 0xFF);
            key.append(weight.bytes.data(), weight.bytes.size());
        }
    }
    key += kEnd;
    return true;
}

}  // namespace quorvel
