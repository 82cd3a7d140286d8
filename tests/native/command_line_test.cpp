#include "app/command_line.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct SplitCase {
    const wchar_t* line;
    std::vector<std::wstring> arguments;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheArguments) {
    const Arguments args(GetParam().line);
    std::vector<std::wstring> got;
    for (std::size_t i = 1; i <= args.Count(); ++i) got.push_back(args[i]);
    EXPECT_EQ(got, GetParam().arguments);
    EXPECT_EQ(args[0], L"") << "the program's own name is not an argument";
    EXPECT_EQ(args[args.Count() + 1], L"") << "an argument that is not given reads as empty";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitTest,
    ::testing::Values(
        SplitCase{L"Quorvel.exe", {}},
        SplitCase{L"Quorvel.exe C:\\MyFolder\\ C:\\MyFolder\\FileList.txt n",
                  {L"C:\\MyFolder\\", L"C:\\MyFolder\\FileList.txt", L"n"}},
        // A backslash before a quote is an ordinary character.
        SplitCase{L"Quorvel.exe \"C:\\My New Folder\\\" \"C:\\Old Folder\\FileList.txt\"",
                  {L"C:\\My New Folder\\", L"C:\\Old Folder\\FileList.txt"}},
        SplitCase{L"\"C:\\Program Files\\Quorvel.exe\" a", {L"a"}},
        // An empty pair of quotes where an argument would begin is no argument.
        SplitCase{L"Quorvel.exe \"\"", {}},
        SplitCase{L"Quorvel.exe \"\" \"\"  ", {}},
        SplitCase{L"Quorvel.exe \"\" C:\\Dir out.txt", {L"C:\\Dir", L"out.txt"}},
        SplitCase{L"Quorvel.exe \"\"C:\\Dir", {L"C:\\Dir"}},
        // Quoted sections join with the text around them, blanks inside included.
        SplitCase{L"Quorvel.exe a\"b c\"d e", {L"ab cd", L"e"}},
        SplitCase{L"Quorvel.exe \"a\"\"b\"", {L"ab"}},
        SplitCase{L"Quorvel.exe x\"\"y", {L"xy"}},
        SplitCase{L"Quorvel.exe a\\\"b c", {L"a\\b c"}},
        // An unclosed quote runs to the end of the line; a lone one at the end ends the arguments.
        SplitCase{L"Quorvel.exe \"C:\\My Folder out.txt n", {L"C:\\My Folder out.txt n"}},
        SplitCase{L"Quorvel.exe a \"", {L"a"}},
        SplitCase{L"Quorvel.exe a \"\"\"", {L"a"}},
        // Every character from 0x01 to 0x20 parts arguments; others, Cyrillic included, are text.
        SplitCase{L"Quorvel.exe\ta\x01" L"b\x1f" L"c \x7f", {L"a", L"b", L"c", L"\x7f"}},
        SplitCase{L"Quorvel.exe  \x0418\x043C\x044F  \x0444\x0430\x0439\x043B.txt \x043D",
                  {L"\x0418\x043C\x044F", L"\x0444\x0430\x0439\x043B.txt", L"\x043D"}},
        SplitCase{L"Quorvel.exe a b c d e", {L"a", L"b", L"c", L"d", L"e"}}));

TEST(SizeFlag, OnlyAnNInEitherCaseLeavesSizesOut) {
    EXPECT_TRUE(LeavesSizesOut(L"n"));
    EXPECT_TRUE(LeavesSizesOut(L"N"));
    for (const wchar_t* keeps : {L"", L"no", L"y", L"Y", L" n", L"n ", L"\x043D", L"\x041D"})
        EXPECT_FALSE(LeavesSizesOut(keeps)) << "flag of length " << std::wstring(keeps).size();
}

TEST(SplitLongLine, HoldsEveryCharacter) {
    const std::wstring folder(5000, L'x');
    const Arguments args(L"q.exe \"" + folder + L"\" " + std::wstring(300, L'y'));
    EXPECT_EQ(args[1], folder);
    EXPECT_EQ(args[2], std::wstring(300, L'y'));
}

}  // namespace
}  // namespace quorvel
