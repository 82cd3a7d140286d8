#include "platform/pending_name.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A folder path of the given length, as "C:\ddd...".
std::wstring FolderOfLength(std::size_t length) { return L"C:\\" + std::wstring(length - 3, L'd'); }

TEST(PendingPathBeside, NamesTheFileItBelongsToWithinTheLimitsOfANameAndAPath) {
    const std::wstring longName(300, L'n');
    const std::wstring pair = L"\xD83D\xDCC4";  // one character beyond 16 bits: two units
    const struct {
        std::wstring path, expected;
    } cases[] = {
        {L"C:\\Docs\\list.txt", L"C:\\Docs\\~qv-list.txt-0000beef.tmp"},
        {L"\\\\server\\share\\list.txt", L"\\\\server\\share\\~qv-list.txt-0000beef.tmp"},
        {L"D:list.txt", L"D:~qv-list.txt-0000beef.tmp"},
        {L"list.txt", L"~qv-list.txt-0000beef.tmp"},
        // No name may pass 255 characters.
        {L"C:\\" + longName, L"C:\\~qv-" + std::wstring(238, L'n') + L"-0000beef.tmp"},
        // Nor the whole path 259, as the system reports it or as a person writes it.
        {FolderOfLength(200) + L"\\" + longName,
         FolderOfLength(200) + L"\\~qv-" + std::wstring(41, L'n') + L"-0000beef.tmp"},
        {L"\\\\?\\" + FolderOfLength(200) + L"\\" + longName,
         L"\\\\?\\" + FolderOfLength(200) + L"\\~qv-" + std::wstring(41, L'n') + L"-0000beef.tmp"},
        {L"\\\\?\\UNC\\server\\share\\" + longName,
         L"\\\\?\\UNC\\server\\share\\~qv-" + std::wstring(227, L'n') + L"-0000beef.tmp"},
        // A folder with no room left keeps only the marks of a copy and its number.
        {FolderOfLength(250) + L"\\list.txt", FolderOfLength(250) + L"\\~qv--0000beef.tmp"},
        // A character of two units is kept whole or not at all.
        {FolderOfLength(200) + L"\\" + std::wstring(40, L'n') + pair + L"x.txt",
         FolderOfLength(200) + L"\\~qv-" + std::wstring(40, L'n') + L"-0000beef.tmp"},
    };
    for (const auto& c : cases) {
        const std::wstring made = PendingPathBeside(c.path, 0xbeef);
        EXPECT_EQ(made, c.expected) << made.size();
    }
    EXPECT_EQ(PendingPathBeside(L"C:\\a.txt", 0x1A2B3C4D), L"C:\\~qv-a.txt-1a2b3c4d.tmp");
}

}  // namespace
}  // namespace quorvel
