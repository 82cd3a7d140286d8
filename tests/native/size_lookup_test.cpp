/*
 * Tests LookUpSizes, which takes the sorted names of an earlier scan of C:\D and returns one size
 * per name in scan order by listing that folder once more. The fixture makes six files and starts
 * the scan chain there. Sizes maps the result back to sorted order through ScanIndex.
 */
#include "listing/size_lookup.h"

#include <gtest/gtest.h>

#include "listing/list_text.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

class SizeLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        chain.files.AddDrive(L'C');
        chain.files.AddFolder(L"C:\\Elsewhere");
        // Six files f0 to f5 with sizes 100 to 105, so each expected vector below reads off by
        // index.
        for (int i = 0; i < 6; ++i) chain.files.AddFile(L"C:\\D\\f" + std::to_wstring(i), 100 + i);
        chain.Start(L"C:\\D");
    }
    // Sizes by sorted position.
    std::vector<std::uint64_t> Sizes() {
        const SortedNames& names = chain.fileList->FileNames();
        const std::vector<std::uint64_t> byScan = LookUpSizes(chain.files, chain.text, chain.progress, L"C:\\D", names);
        std::vector<std::uint64_t> sizes;
        // byScan is indexed by scan position, and ScanIndex gives the scan position of each sorted
        // one.
        for (std::size_t i = 0; i < names.Count(); ++i) sizes.push_back(byScan[names.ScanIndex(i)]);
        return sizes;
    }
    testing::FakeScanChain chain;
};

TEST_F(SizeLookupTest, FindsEverySizeWhereverTheCurrentDirectoryIs) {
    // Asking for the names first makes the scan happen before the current directory moves away.
    chain.fileList->FileNames();
    chain.files.EnterDirectory(L"C:\\Elsewhere");
    EXPECT_EQ(Sizes(), (std::vector<std::uint64_t>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(chain.files.ListingsOf(L"C:\\D\\*.*"), 2) << "the scan, then one pass for the sizes";
}

TEST_F(SizeLookupTest, LooksSizesUpAfreshAfterTheFolderChanged) {
    chain.fileList->FileNames();
    chain.files.SetSize(L"C:\\D\\f0", 5000);
    chain.files.Remove(L"C:\\D\\f2");
    chain.files.AddFile(L"C:\\D\\new", 1);
    chain.files.SetSize(L"C:\\D\\f3", 0);
    // f2 is gone, so its slot holds kUnknownSize. The new file has no sorted position and adds no
    // slot, and f3, set to 0, reads as 0 rather than unknown.
    EXPECT_EQ(Sizes(), (std::vector<std::uint64_t>{5000, 101, kUnknownSize, 0, 104, 105}));
}

TEST_F(SizeLookupTest, FindsAFileWhoseNameChangedOnlyInCase) {
    chain.fileList->FileNames();
    chain.files.Remove(L"C:\\D\\f1");
    chain.files.AddFile(L"C:\\D\\F1", 7);
    chain.files.Remove(L"C:\\D\\f4");
    chain.files.AddFile(L"C:\\D\\f4", 9, kAttributeHidden);
    // F1 is found by a case-ignoring match. f4, re-added as hidden, still gives its new size.
    EXPECT_EQ(Sizes(), (std::vector<std::uint64_t>{100, 7, 102, 103, 9, 105}));
}

}  // namespace
}  // namespace quorvel
