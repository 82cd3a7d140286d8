#pragma once
// Text rules of the user's locale and the ANSI code page, as an interface so that the
// scan can be tested away from Windows.

#include <string>
#include <string_view>

namespace quorvel {

class LocaleText {
public:
    virtual ~LocaleText() = default;

    // <0, 0 or >0 as the user's locale orders the two texts.
    virtual int Compare(std::wstring_view a, std::wstring_view b, bool ignoreCase) const = 0;
    virtual std::wstring Lower(std::wstring_view text) const = 0;
    // Appends bytes whose memcmp order is Compare's order with ignoreCase.
    virtual void AppendSortKey(std::wstring_view text, std::string& key) const = 0;
    // Appends the text in the ANSI code page, unrepresentable characters replaced as the
    // system replaces them.
    virtual void AppendAnsi(std::wstring_view text, std::string& out) const = 0;
    // Text in the ANSI code page as UTF-16, into a buffer that can be reused.
    virtual void Widen(std::string_view ansi, std::wstring& wide) const = 0;
    std::wstring Widen(std::string_view ansi) const {
        std::wstring wide;
        Widen(ansi, wide);
        return wide;
    }
};

}  // namespace quorvel
