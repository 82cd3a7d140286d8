#pragma once
// The program's own Russian texts are Windows-1251 bytes wherever they are written out
// (the list text goes to files and the clipboard byte for byte). Sources stay readable
// UTF-8; this turns a UTF-8 literal into its Windows-1251 bytes at compile time.

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

template <std::size_t N>
struct Cp1251Text {
    std::array<char, N> bytes{};
    std::size_t size = 0;
    constexpr operator std::string_view() const { return {bytes.data(), size}; }
};

namespace cp1251_detail {
// Only the characters the program's texts use: ASCII, the Russian alphabet, Ё/ё.
consteval char FromCodePoint(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x410 && c <= 0x44F) return static_cast<char>(0xC0 + (c - 0x410));
    if (c == 0x401) return static_cast<char>(0xA8);
    if (c == 0x451) return static_cast<char>(0xB8);
    throw "character outside the Windows-1251 subset";  // not a constant expression: compile error
}
}  // namespace cp1251_detail

template <std::size_t N>
consteval Cp1251Text<N> Cp1251(const char8_t (&utf8)[N]) {
    Cp1251Text<N> out;
    for (std::size_t i = 0; i + 1 < N;) {
        char32_t c = utf8[i];
        std::size_t extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        c &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        for (std::size_t k = 1; k <= extra; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += extra + 1;
        out.bytes[out.size++] = cp1251_detail::FromCodePoint(c);
    }
    return out;
}

}  // namespace quorvel
