#include "ui/help_links.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(HelpLinks, SiteIsLowerCasedAfterHttp) {
    EXPECT_EQ(SiteLink(L"WWW.Quorvel.Example.ORG"), L"http://www.quorvel.example.org");
    EXPECT_EQ(SiteLink(L"\x0421\x0430\x0439\x0442.Example"), L"http://\x0421\x0430\x0439\x0442.example")
        << "only A to Z change";
}

TEST(HelpLinks, MailSubjectEncodesEachBlankAndNothingElse) {
    EXPECT_EQ(MailLink(L"Author@Quorvel.Example.org", L"Quorvel  ver 1.0"),
              L"mailto:author@quorvel.example.org?subject=Quorvel%20%20ver%201.0");
    // The characters &, ? and % in a subject pass through as they are; only the blank is encoded.
    EXPECT_EQ(MailLink(L"a@b", L"&?% x"), L"mailto:a@b?subject=&?%%20x");
}

}  // namespace
}  // namespace quorvel
