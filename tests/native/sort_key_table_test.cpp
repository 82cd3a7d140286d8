// Sort keys made by table are the locale's own keys, or not made at all.

#include "listing/sort_key_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/fake_platform.h"

namespace quorvel {
namespace {

// A locale with the exceptions real ones have: "ё" weighs as "е" with an accent, the
// hyphen has no weight of its own, "ch" is one letter of its own.
class LocaleWithExceptions : public testing::FakeLocaleText {
public:
    void AppendSortKey(std::wstring_view text, std::string& key) const override {
        std::wstring plain;
        std::string accents, ignored;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'-') {
                ignored += static_cast<char>(i);
            } else if (text[i] == L'\x0451') {
                plain += L'\x0435';
                accents += static_cast<char>(i);
            } else if (text.substr(i, 2) == L"ch") {
                plain += L'\x24B8';  // a weight after "h"
                ++i;
            } else {
                plain += text[i];
            }
        }
        FakeLocaleText::AppendSortKey(plain, key);
        (key += accents) += '\x01';
        key += ignored;
    }
};

TEST(SortKeyTable, HoldsOnlyTheCharactersUsed) {
    const LocaleWithExceptions locale;
    SortKeyTable::Used used{};
    for (const char c : std::string("Report.")) used[static_cast<unsigned char>(c)] = true;
    const SortKeyTable table(locale, used);
    std::string key;
    EXPECT_TRUE(table.Append("Report.pot", key));
    EXPECT_FALSE(table.Append("Reports", key)) << "s is not used";
}

std::string LocaleKey(const LocaleText& text, const std::string& name) {
    std::string key;
    text.AppendSortKey(text.Widen(name), key);
    return key;
}

TEST(SortKeyTable, GivesTheLocalesKeyOrNone) {
    const LocaleWithExceptions locale;
    SortKeyTable::Used every;
    every.fill(true);
    const SortKeyTable table(locale, every);
    const struct {
        std::string name;
        bool made;
    } cases[] = {
        {"Report 2026.pdf", true},
        {"\xCE\xF2\xF7\xB8\xF2.doc", false},  // "Отчёт": an accent
        {"a-b.txt", false},                      // a character without weight
        {"much.txt", false},                     // a pair of its own
        {"hc.txt", false},                       // its letters leave the table with it
        {"ABD abd_123.txt", true},
        {"\xC0\xE1\xE2", true},                 // Cyrillic without accents
        {"tab\there", false},                    // below the space
    };
    for (const auto& c : cases) {
        const std::string before = "x";  // what the key held: a refused name leaves it so
        std::string key = before;
        EXPECT_EQ(table.Append(c.name, key), c.made) << c.name;
        EXPECT_EQ(key, c.made ? before + LocaleKey(locale, c.name) : before) << c.name;
    }
}

TEST(SortKeyTable, KeysOfManyNamesAreTheLocalesKeys) {
    const LocaleWithExceptions locale;
    SortKeyTable::Used every;
    every.fill(true);
    const SortKeyTable table(locale, every);
    std::mt19937 random(3);
    int made = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (int k = 1 + random() % 30; k > 0; --k) name += static_cast<char>(0x20 + random() % 0xE0);
        std::string key;
        if (!table.Append(name, key)) continue;
        ++made;
        ASSERT_EQ(key, LocaleKey(locale, name)) << name;
    }
    EXPECT_GT(made, 100);
}

}  // namespace
}  // namespace quorvel
