/*
 * Builds the link strings by plain concatenation: only ASCII capitals are lowered, and only blanks
 * in the subject are escaped.
 */
#include "ui/help_links.h"

namespace quorvel {
namespace {

std::wstring AsciiLower(std::wstring_view text) {
    std::wstring lower(text);
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    return lower;
}

}  // namespace

std::wstring SiteLink(std::wstring_view site) { return L"http://" + AsciiLower(site); }

std::wstring MailLink(std::wstring_view mail, std::wstring_view title) {
    std::wstring link = L"mailto:" + AsciiLower(mail) + L"?subject=";
    // For the title "List maker", the subject becomes "List%20maker".
    for (wchar_t c : title) {
        if (c == L' ')
            link += L"%20";
        else
            link += c;
    }
    return link;
}

}  // namespace quorvel
