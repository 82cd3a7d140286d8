#pragma once
// The addresses the help window's links hand to the system.

#include <string>
#include <string_view>

namespace quorvel {

// "http://" and the site address with A to Z in lower case.
std::wstring SiteLink(std::wstring_view site);
// "mailto:" and the address in lower case, with the title as the subject: each blank
// becomes "%20", nothing else is encoded.
std::wstring MailLink(std::wstring_view mail, std::wstring_view title);

}  // namespace quorvel
