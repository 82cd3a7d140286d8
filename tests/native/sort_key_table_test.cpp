// Sort keys made by table are the locale's own keys, or not made at all.

#include "listing/sort_key_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/sectioned_locale.h"

namespace quorvel {
namespace {

using testing::SectionedLocaleText;

std::string EveryCharacter() {
    std::string every;
    for (int c = 0x01; c < 0x100; ++c) every += static_cast<char>(c);
    return every;
}

TEST(SortKeyTable, LearnsTheCharactersNamesBring) {
    const SectionedLocaleText locale;
    SortKeyTable table(locale);
    std::string key;
    EXPECT_TRUE(table.Learn("Report."));
    EXPECT_FALSE(table.Learn("Report.")) << "nothing new";
    EXPECT_TRUE(table.Append("Report.pot", key));
    EXPECT_FALSE(table.Append("Reports", key)) << "s is not learnt";
    EXPECT_TRUE(table.Learn("Reports"));
    EXPECT_TRUE(table.Append("Reports", key));
}

std::string LocaleKey(const LocaleText& text, const std::string& name) {
    std::string key;
    text.AppendSortKey(text.Widen(name), key);
    return key;
}

TEST(SortKeyTable, GivesTheLocalesKeyOrNone) {
    const SectionedLocaleText locale;
    SortKeyTable table(locale);
    table.Learn(EveryCharacter());
    const struct {
        std::string name;
        bool made;
    } cases[] = {
        {"Report 2026.pdf", true},
        {"\xCE\xF2\xF7\xB8\xF2.doc", true},            // "Отчёт": an accent
        {"\xB8\xB8 \xB8", true},                        // accents only
        {"a\xB8" "b" "\xB8", true},                      // an accent after a plain letter
        {"a-b.txt", true},                               // weighed apart from the letters
        {"-'-", true},                                   // nothing but weights apart
        {"it's-a-2026-name'", true},
        {"a\xAD-b", true},                               // a character that weighs nothing
        {"much.txt", false},                             // a pair of its own
        {"hc.txt", false},                               // its second letter refused with it
        {"ABD abd_123.txt", true},
        {"\xC0\xE1\xE2", true},                          // Cyrillic
        {"tab\there", false},                            // a weight the table cannot read
    };
    for (const auto& c : cases) {
        const std::string before = "x";  // what the key held: a refused name leaves it so
        std::string key = before;
        EXPECT_EQ(table.Append(c.name, key), c.made) << c.name;
        EXPECT_EQ(key, c.made ? before + LocaleKey(locale, c.name) : before) << c.name;
    }
}

TEST(SortKeyTable, KeysOfManyNamesAreTheLocalesKeys) {
    const SectionedLocaleText locale;
    SortKeyTable table(locale);
    std::mt19937 random(3);
    const std::string often = "-'\xB8\xAD" "0123456789aA";
    int made = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (int k = 1 + random() % 60; k > 0; --k)
            name += random() % 2 ? often[random() % often.size()] : static_cast<char>(0x20 + random() % 0xE0);
        table.Learn(name);
        std::string key;
        if (!table.Append(name, key)) continue;
        ++made;
        ASSERT_EQ(key, LocaleKey(locale, name)) << name;
    }
    EXPECT_GT(made, 1000);
}

}  // namespace
}  // namespace quorvel
