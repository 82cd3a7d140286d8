/*
 * Checks two texts the user sees when something fails: the full stop that the error box adds, and
 * the messages given for the system's folder error codes.
 */
#include <gtest/gtest.h>

#include "ui/error_text.h"
#include "listing/folder_error.h"

namespace quorvel {
namespace {

// A full stop follows only a last character that compares after '.': '/' and Cyrillic letters do,
// while '-' and ',' do not. An empty text, or one ending in a blank or a '.', stays as it is.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L"Cannot create file ", L"Cannot create file "},
        {L"Cannot create file C:\\x\\list.txt", L"Cannot create file C:\\x\\list.txt."},
        {L"Failed to Save Stream", L"Failed to Save Stream."},
        {L"I/O error 21", L"I/O error 21."},
        {L"ends.", L"ends."},
        {L"dash-", L"dash-"},  // '-' sorts before '.'
        {L"comma,", L"comma,"},
        {L"slash/", L"slash/."},
        {L"\x0444\x0430\x0439\x043B", L"\x0444\x0430\x0439\x043B."},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown);
}

TEST(FolderError, TextFollowsTheSystemCode) {
    EXPECT_EQ(FolderErrorText(2), L"File not found");
    EXPECT_EQ(FolderErrorText(3), L"Invalid filename");
    EXPECT_EQ(FolderErrorText(4), L"Too many open files");
    EXPECT_EQ(FolderErrorText(5), L"File access denied");
    EXPECT_EQ(FolderErrorText(21), L"I/O error 21");
    EXPECT_EQ(FolderErrorText(267), L"I/O error 267");
    EXPECT_EQ(FolderError(5).Message(), L"File access denied");
}

}  // namespace
}  // namespace quorvel
