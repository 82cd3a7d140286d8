#include "platform/windows_locale_text.h"

#include <windows.h>

#include "platform/text_codec.h"

namespace quorvel {

int WindowsLocaleText::Compare(std::wstring_view a, std::wstring_view b, bool ignoreCase) const {
    return CompareStringW(LOCALE_USER_DEFAULT, ignoreCase ? NORM_IGNORECASE : 0, a.data(), static_cast<int>(a.size()),
                          b.data(), static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

std::wstring WindowsLocaleText::Lower(std::wstring_view text) const {
    std::wstring lower(text);
    // The system's rules for lower case, as CharLowerBuff applies them, without its library.
    if (!lower.empty())
        LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, text.data(), static_cast<int>(text.size()), lower.data(),
                     static_cast<int>(lower.size()));
    return lower;
}

void WindowsLocaleText::AppendSortKey(std::wstring_view text, std::string& key) const {
    constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int length = static_cast<int>(text.size());
    const std::size_t start = key.size();
    // Most keys fit in a generous guess, which saves asking for the size first.
    int room = length * 6 + 16;
    for (;;) {
        key.resize(start + room);
        const int written = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, text.data(), length,
                                         reinterpret_cast<LPWSTR>(key.data() + start), room);
        if (written > 0) {
            key.resize(start + written);
            return;
        }
        room = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, text.data(), length, nullptr, 0);
        if (room <= 0) {  // no key to be had: the name sorts by itself
            key.resize(start);
            return;
        }
    }
}

void WindowsLocaleText::AppendAnsi(std::wstring_view text, std::string& out) const { quorvel::AppendAnsi(text, out); }

void WindowsLocaleText::Widen(std::string_view ansi, std::wstring& wide) const {
    wide.resize(ansi.size());  // a byte is at most one UTF-16 unit in a single-byte code page
    wide.resize(WidenAnsi(ansi, wide.data(), wide.size()));
}

}  // namespace quorvel
