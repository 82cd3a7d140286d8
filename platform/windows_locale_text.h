#pragma once
// The user's locale and the ANSI code page, from Windows.

#include "platform/locale_text.h"

namespace quorvel {

class WindowsLocaleText : public LocaleText {
public:
    int Compare(std::wstring_view a, std::wstring_view b, bool ignoreCase) const override;
    std::wstring Lower(std::wstring_view text) const override;
    void AppendSortKey(std::wstring_view text, std::string& key) const override;
    void AppendAnsi(std::wstring_view text, std::string& out) const override;
    void Widen(std::string_view ansi, std::wstring& wide) const override;
    using LocaleText::Widen;
};

}  // namespace quorvel
