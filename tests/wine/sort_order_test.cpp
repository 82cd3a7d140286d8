// The order of the listed names against the system's own comparison, under Wine with the
// ANSI code page 1251: the keys made by table are the system's keys, and their order is
// CompareStringW's with the locale and flags the sort uses.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "listing/sort_key_table.h"
#include "listing/sorted_names.h"
#include "platform/system_services.h"

namespace quorvel {
namespace {

std::string EveryCharacter() {
    std::string every;
    for (int c = 0x20; c < 0x100; ++c) every += static_cast<char>(c);
    return every;
}

// Names drawn from every character of the code page, half of their characters from those
// the word sort weighs apart or that make up most names: the hyphen, the apostrophe, the
// dashes, digits, a few letters with and without accents; up to the longest name.
std::vector<std::string> GeneratedNames(int count, unsigned seed) {
    const std::string every = EveryCharacter();
    const std::string often = "-'-'\x96\x97\xAD" "0123456789 ._aZ\xE0\xC0\xE5\xC5\xB8\xA8\xFF\xDF";
    std::mt19937 random(seed);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name;
        const int length = random() % 50 == 0 ? 200 + random() % 56 : 1 + random() % 12;
        for (int k = 0; k < length; ++k) name += random() % 2 ? often[random() % often.size()] : every[random() % every.size()];
        names.push_back(name);
    }
    return names;
}

int SystemOrder(const std::string& a, const std::string& b) {
    const LocaleText& text = SystemServices().text;
    const std::wstring wa = text.Widen(a), wb = text.Widen(b);
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.data(), static_cast<int>(wa.size()), wb.data(),
                          static_cast<int>(wb.size())) -
           CSTR_EQUAL;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// The table places every character that a user's names hold, and the keys it makes are the
// system's keys, byte for byte.
TEST(SortOrder, KeysByTableAreTheSystemsKeys) {
    const LocaleText& text = SystemServices().text;
    SortKeyTable table(text);
    table.Learn(EveryCharacter());
    std::string key;
    // The Cyrillic letters with Ё and ё, the hyphen, the apostrophe, digits, punctuation.
    std::string usual = "-'0123456789 !#$%&()+,.;=@[]^_`{}~\xA8\xB8\x96\x97\xAB\xBB\xB9";
    for (int c = 0xC0; c < 0x100; ++c) usual += static_cast<char>(c);
    for (int c = 'A'; c <= 'z'; ++c) usual += static_cast<char>(c);
    for (const char c : usual) EXPECT_TRUE(table.Append(std::string(1, c), key)) << "not placed: " << +static_cast<unsigned char>(c);
    int made = 0;
    const std::vector<std::string> names = GeneratedNames(30000, 2);
    for (const std::string& name : names) {
        std::string byTable;
        if (!table.Append(name, byTable)) continue;
        ++made;
        std::string bySystem;
        text.AppendSortKey(text.Widen(name), bySystem);
        ASSERT_EQ(byTable, bySystem) << name;
    }
    EXPECT_GT(made, 29000) << "the names the table places";
}

// Sorted by the table's keys, every name stands after the one before it as CompareStringW
// orders them, and the names it holds equal are those with equal keys.
TEST(SortOrder, TableKeyOrderIsTheSystemsComparison) {
    const LocaleText& text = SystemServices().text;
    SortKeyTable table(text);
    std::vector<std::pair<std::string, std::string>> keyed;  // key, name
    for (const std::string& name : GeneratedNames(60000, 3)) {
        std::string key;
        table.Learn(name);
        if (table.Append(name, key)) keyed.emplace_back(std::move(key), name);
    }
    ASSERT_GT(keyed.size(), 58000u);
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 1; i < keyed.size(); ++i) {
        const int byKeys = Sign(keyed[i - 1].first.compare(keyed[i].first));
        ASSERT_EQ(Sign(SystemOrder(keyed[i - 1].second, keyed[i].second)), byKeys)
            << keyed[i - 1].second << " before " << keyed[i].second;
    }
}

// A small folder's keys come from the locale name by name; a large one's mostly from the
// key table, beside the scan: both orders are the locale's comparison of the names.
TEST(SortOrder, SortKeysAgreeWithTheLocalesComparison) {
    const std::wstring alphabet = L"aAbBzZ019_-. ~[]()'!\x0430\x0410\x0451\x0401\x044F\x042F\x0436\x2013\x00AD";
    for (const int count : {3000, 12000}) {
        std::mt19937 random(1);
        SortedNamesBuilder builder(SystemServices().text, SystemServices().progress);
        for (int i = 0; i < count; ++i) {
            std::wstring name;
            const int length = 1 + random() % 8;
            for (int k = 0; k < length; ++k) name += alphabet[random() % alphabet.size()];
            builder.Add(name);
        }
        const SortedNames names = builder.Finish();
        // As a sorted list of single-byte names compares them.
        for (std::size_t i = 1; i < names.Count(); ++i) {
            const std::string a(names.Name(i - 1)), b(names.Name(i));
            ASSERT_LE(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1), CSTR_EQUAL)
                << a << " before " << b << " of " << count;
        }
    }
}

}  // namespace
}  // namespace quorvel
