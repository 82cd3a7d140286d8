#pragma once
// A locale whose sort keys are laid out as the system's: a primary weight of two bytes
// for each letter, a separator, the letters' accents with the trailing plain ones left
// out, the sections of case and of other weights, then the weights of the hyphen and the
// apostrophe kept apart, each with 0xFFFF less the number of letters before it, and an end
// byte. With the exceptions real locales have: "ё" weighs as "е" with an accent, the soft
// hyphen weighs nothing, "ch" is a letter of its own, a tab has a case weight.

#include <string>
#include <string_view>

#include "tests/support/fake_platform.h"

namespace quorvel::testing {

class SectionedLocaleText : public FakeLocaleText {
public:
    void AppendSortKey(std::wstring_view text, std::string& key) const override {
        std::string accents, cases, apart;
        std::size_t letters = 0, accented = 0;
        const std::wstring lower = Lower(text);
        for (std::size_t i = 0; i < lower.size(); ++i) {
            wchar_t c = lower[i];
            if (c == L'-' || c == L'\'') {
                const unsigned mark = 0xFFFF - static_cast<unsigned>(letters);
                (apart += static_cast<char>(mark >> 8)) += static_cast<char>(mark & 0xFF);
                apart += c == L'-' ? "\x82\x12" : "\x80\x12";
                continue;
            }
            if (c == L'\x00AD') continue;
            char accent = '\x02';
            if (c == L'\x00B8' || c == L'\x0451') {  // the single-byte form widened, and the letter
                c = L'\x0435';
                accent = '\x13';
            } else if (c == L'c' && i + 1 < lower.size() && lower[i + 1] == L'h') {
                c = L'\x24B8';  // after every letter of the code page
                ++i;
            } else if (c == L'\t') {
                cases += '\x05';
            }
            key += static_cast<char>(0x10 + (c >> 7));
            key += static_cast<char>(0x02 + (c & 0x7F));
            accents += accent;
            ++letters;
            if (accent != '\x02') accented = letters;
        }
        key += '\x01';
        key += accents.substr(0, accented);
        ((key += '\x01') += cases) += "\x01\x01";
        key += apart;
        key += '\0';
    }
};

}  // namespace quorvel::testing
