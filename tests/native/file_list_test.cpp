/*
 * Tests the file list over a fake file system: which entries of a folder become names and in what
 * order, when the folder is read, how the pointer marks a long read, and how errors and a change
 * of folder are handled. chain.Names() returns the names as narrow strings, and Listings counts
 * each read of a folder.
 */
#include "listing/file_list.h"

#include <gtest/gtest.h>

#include "tests/support/error_message.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

using testing::FakePointer;
using testing::FakeScanChain;

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override {
        chain.files.AddDrive(L'C');
        chain.files.AddFolder(L"C:\\Docs");
    }
    FakeScanChain chain;
};

// Folders and hidden or system entries are left out, while read-only and archive files are kept.
// The order ignores case, giving A, b, C.
TEST_F(FileListTest, ListsFilesOnlyInCaseIgnoringOrder) {
    chain.files.AddFile(L"C:\\Docs\\b.txt");
    chain.files.AddFile(L"C:\\Docs\\hidden.txt", 1, kAttributeHidden);
    chain.files.AddFile(L"C:\\Docs\\hidden-readonly.txt", 1, kAttributeHidden | kAttributeReadOnly);
    chain.files.AddFile(L"C:\\Docs\\system.sys", 1, kAttributeSystem);
    chain.files.AddFolder(L"C:\\Docs\\Sub");
    chain.files.AddFile(L"C:\\Docs\\A.txt", 1, kAttributeReadOnly);
    chain.files.AddFile(L"C:\\Docs\\README", 1, 0x20 /* archive */);
    chain.files.AddFile(L"C:\\Docs\\C.txt");
    chain.Start(L"C:\\Docs");
    EXPECT_EQ(chain.Names(), (std::vector<std::string>{"A.txt", "b.txt", "C.txt", "README"}));
}

TEST_F(FileListTest, FolderWithoutFilesGivesNoNamesAndNoError) {
    chain.files.AddFolder(L"C:\\Docs\\Only folders");
    chain.files.AddFile(L"C:\\Docs\\.hidden", 1, kAttributeHidden);
    chain.Start(L"C:\\Docs");
    EXPECT_TRUE(chain.Names().empty());
}

TEST_F(FileListTest, FirstReadScansOnceAndLeavesTheCurrentDirectoryThere) {
    chain.files.AddFile(L"C:\\Docs\\a");
    chain.Start(L"C:\\Docs");
    // Moves the current directory away, so the check below shows that the scan entered the folder
    // again.
    chain.files.EnterDirectory(L"C:\\");
    EXPECT_EQ(chain.fileList->FileNames().Count(), 1u);
    EXPECT_EQ(chain.fileList->FileNames().Count(), 1u);
    EXPECT_EQ(chain.files.ListingsOf(L"C:\\Docs\\*.*"), 1);
    EXPECT_EQ(chain.files.CurrentDirectory(), L"C:\\Docs");
}

// The hourglass shows when a name lands at position 100 of the names placed so far.
TEST_F(FileListTest, HourglassOnlyWhenANameLandsAtPosition100) {
    struct Case {
        int count;
        bool descending;
        int hourglass;
    };
    // Ascending names always land at the end: 100 of them fill positions 0 to 99, and the 101st is
    // the first to land at 100. Descending names each land at 0, so even 300 of them show no
    // hourglass.
    for (const Case c : {Case{100, false, 0}, Case{101, false, 1}, Case{300, false, 1}, Case{300, true, 0}}) {
        FakeScanChain scan;
        scan.files.AddDrive(L'C');
        scan.files.AddFolder(L"C:\\Many");
        for (int i = 0; i < c.count; ++i) {
            const int n = c.descending ? c.count - i : i;
            scan.files.AddFile(L"C:\\Many\\f" + std::to_wstring(10000 + n));
        }
        scan.Start(L"C:\\Many");
        scan.pointer.shape = 77;
        EXPECT_EQ(scan.fileList->FileNames().Count(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(scan.pointer.hourglassShown, c.hourglass) << c.count << (c.descending ? " descending" : "");
        EXPECT_EQ(scan.pointer.shape, 77u) << "the pointer is put back";
    }
}

TEST_F(FileListTest, FolderThatCannotBeEnteredRaisesTheFolderError) {
    chain.Start(L"C:\\Docs");
    // Entry is denied only after the start, so the start succeeds and the scan alone meets the
    // error.
    chain.files.DenyEntry(L"C:\\Docs");
    EXPECT_EQ(testing::ErrorMessageOf([&] { chain.fileList->ScanFiles(); }), L"File access denied");
    EXPECT_EQ(chain.pointer.shape, FakePointer::kArrow);
}

TEST_F(FileListTest, FollowsAnotherFolderButNotTheSameInOtherCase) {
    chain.files.AddFolder(L"C:\\Other");
    chain.files.AddFile(L"C:\\Other\\x");
    chain.Start(L"C:\\Docs");
    chain.fileList->FileNames();
    // This path differs from the folder only in case, so it counts as the same folder: there is no
    // rescan and the stored spelling is kept.
    chain.fileList->FollowFolder(L"c:\\DOCS", [] { return false; });
    EXPECT_EQ(chain.fileList->Folder(), L"C:\\Docs");
    EXPECT_EQ(chain.files.Listings(), 1);
    chain.fileList->FollowFolder(L"C:\\Other", [] { return false; });
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace quorvel
