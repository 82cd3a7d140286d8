#include "listing/list_document.h"

#include <gtest/gtest.h>

#include <vector>

#include "listing/list_text.h"
#include "platform/error.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

// A rebuild right after a change of folder takes the sizes from the scan it ran; every
// later rebuild looks them up afresh in one more pass over the folder. Preparing a
// rebuild reads nothing: the window empties its old list then, before the long half of
// the rebuild reads anything.
TEST(ListDocument, SizesAreLookedUpInThePassOfTheRebuildThatShowsThem) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddFolder(L"C:\\Start");
    chain.files.AddFile(L"C:\\D\\a.txt", 10);
    chain.files.AddFile(L"C:\\D\\b.txt", 20);
    chain.Start(L"C:\\Start");
    std::vector<ListDocument> rebuilds;
    std::vector<int> listingsWhenPrepared;
    const auto rebuild = [&](bool sizes) {
        const ListJob job = chain.scan->PrepareList(sizes);
        listingsWhenPrepared.push_back(chain.files.Listings());
        rebuilds.push_back(chain.scan->TakeList(RunListJob(job, chain.services)));
    };
    chain.folders->OnChange = [&] { rebuild(true); };

    chain.folders->SetFolderPath(L"C:\\D");
    EXPECT_EQ(chain.files.ListingsOf(L"C:\\D\\*.*"), 1) << "the scan's own pass gave the sizes";
    chain.files.SetSize(L"C:\\D\\a.txt", 11);
    rebuild(false);
    rebuild(true);
    EXPECT_EQ(chain.files.ListingsOf(L"C:\\D\\*.*"), 2) << "no rescan for the size box, one pass for the sizes";

    EXPECT_EQ(listingsWhenPrepared, (std::vector<int>{0, 1, 1}));
    ASSERT_EQ(rebuilds.size(), 3u);
    const std::string header = "\xCF\xE0\xEF\xEA\xE0 \"C:\\D\" \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 2 \xF4\xE0\xE9\xEB\xE0(\xEE\xE2):\r\n";
    EXPECT_EQ(rebuilds[0].text, header + SizedLine("a.txt", 10) + "\r\n" + SizedLine("b.txt", 20) + "\r\n");
    EXPECT_EQ(rebuilds[1].text, header + "a.txt\r\nb.txt\r\n");
    EXPECT_EQ(rebuilds[2].text, header + SizedLine("a.txt", 11) + "\r\n" + SizedLine("b.txt", 20) + "\r\n");
    EXPECT_EQ(rebuilds[2].countCaption, "\xC2\xF1\xE5\xE3\xEE 2 \xF4\xE0\xE9\xEB\xE0(\xEE\xE2)");
}

// A run without windows lists the folder asked for and reads nothing else: a start
// folder that refuses entry, or one of a million files, neither stops nor slows it.
TEST(ListDocument, FolderAskedForIsTheOnlyOneRead) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddFile(L"C:\\Start\\s.txt", 1);
    chain.files.AddFile(L"C:\\D\\a.txt", 10);
    chain.Start(L"C:\\Start");
    chain.files.DenyEntry(L"C:\\Start");
    chain.folders->SetFolderPath(L"C:\\D");
    const std::string header = "\xCF\xE0\xEF\xEA\xE0 \"C:\\D\" \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 1 \xF4\xE0\xE9\xEB\xE0(\xEE\xE2):\r\n";
    EXPECT_EQ(chain.scan->Document(true).text, header + SizedLine("a.txt", 10) + "\r\n");
    EXPECT_EQ(chain.files.ListingsOf(L"C:\\D\\*.*"), 1) << "the folder asked for, once";
    EXPECT_EQ(chain.files.Listings(), 1);
}

// A folder that cannot be read fails the rebuild as it is prepared, on the scan's thread,
// before its long half starts: the window's old list is not emptied for it.
TEST(ListDocument, FolderThatCannotBeReadFailsAsTheRebuildIsPrepared) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddFile(L"C:\\Start\\s.txt", 1);
    chain.Start(L"C:\\Start");
    chain.files.DenyEntry(L"C:\\Start");
    EXPECT_THROW(chain.scan->PrepareList(true), Error);
    EXPECT_EQ(chain.files.Listings(), 0);
}

// The shown name is not the name: the sizes are still found by the names the scan met.
TEST(ListDocument, NamesWithControlCharactersKeepTheirSizes) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddFolder(L"C:\\Start");
    chain.files.AddFile(L"C:\\Tab\tD\\two\r\nlines.txt", 10);
    chain.files.AddFile(L"C:\\Tab\tD\\two??lines.txt", 20);
    chain.Start(L"C:\\Start");
    chain.folders->SetFolderPath(L"C:\\Tab\tD");
    const std::string expected = "\xCF\xE0\xEF\xEA\xE0 \"C:\\Tab?D\" \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 2 "
                                 "\xF4\xE0\xE9\xEB\xE0(\xEE\xE2):\r\n" +
                                 SizedLine("two??lines.txt", 10) + "\r\n" + SizedLine("two??lines.txt", 20) + "\r\n";
    EXPECT_EQ(chain.scan->Document(true).text, expected)
        << "sizes from the scan";
    EXPECT_EQ(chain.scan->Document(true).text, expected)
        << "sizes looked up again";
}

}  // namespace
}  // namespace quorvel
