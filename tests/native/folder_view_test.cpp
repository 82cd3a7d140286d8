/*
 * Tests the folder view over a fake file system: how a path in any usual form becomes the folder,
 * the current directory and one announced change; what a failed change leaves; which entries a
 * shown view holds and where opening one goes; and how volume case rules, network shares and
 * running out of memory are handled. An unshown view reads no subfolders, so several checks turn
 * on whether Show was called.
 */
#include "listing/folder_view.h"

#include <gtest/gtest.h>

#include "tests/support/error_message.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

using testing::ErrorMessageOf;
using testing::FakeFileSystem;

// Builds two drives, with D labelled Data. C:\Docs holds a file, a nested Reports\2006 and a
// folder whose name has brackets. D has Docs with one file, and Work\Sub. C:\Locked exists but
// denies entry.
void Populate(FakeFileSystem& files) {
    files.AddDrive(L'C');
    files.AddDrive(L'D', {.label = L"Data"});
    files.AddFolder(L"C:\\Docs\\Reports\\2006");
    files.AddFolder(L"C:\\Docs\\[Old]");
    files.AddFile(L"C:\\Docs\\[Old]\\old.txt");
    files.AddFile(L"C:\\Docs\\a.txt");
    files.AddFolder(L"D:\\Docs");
    files.AddFile(L"D:\\Docs\\d.txt");
    files.AddFolder(L"D:\\Work\\Sub");
    files.AddFolder(L"C:\\Sub");
    files.AddFolder(L"C:\\Locked");
    files.DenyEntry(L"C:\\Locked");
}

class FolderViewTest : public ::testing::Test {
protected:
    void SetUp() override { Populate(files); }
    // Everything a failed change must leave as it was.
    struct State {
        std::wstring folderPath, current;
        int changes;
        std::optional<wchar_t> drive;
        bool operator==(const State&) const = default;
    };
    State Now() {
        return {view().FolderPath(), files.CurrentDirectory(), chain.changes, chain.drives->CurrentDrive()};
    }
    // The entries as a shown view keeps them.
    std::vector<std::wstring> Texts() {
        // Showing the view makes it read the current folder's subfolders, which an unshown view
        // never does.
        chain.Show();
        std::vector<std::wstring> texts;
        for (const FolderEntry& e : view().Entries()) texts.push_back(e.text);
        return texts;
    }
    FolderView& view() { return *chain.folders; }

    testing::FakeScanChain chain;
    FakeFileSystem& files = chain.files;
};

TEST_F(FolderViewTest, EntersAFolderRescansAndThenNotifiesOnce) {
    chain.Start(L"C:\\");
    std::vector<std::string> namesAtChange;
    // Records the names at the moment of the notice, to prove that the file list was refreshed
    // before the view announced the change.
    view().OnChange = [&] {
        ++chain.changes;
        namesAtChange = chain.Names();
    };
    // The trailing backslash is dropped from the stored path, and the drive list follows with a
    // lower-case letter.
    view().SetFolderPath(L"D:\\Docs\\");
    EXPECT_EQ(view().FolderPath(), L"D:\\Docs");
    EXPECT_EQ(files.CurrentDirectory(), L"D:\\Docs");
    EXPECT_EQ(chain.changes, 1);
    EXPECT_EQ(namesAtChange, std::vector<std::string>{"d.txt"}) << "the file list has the new names first";
    EXPECT_EQ(chain.drives->CurrentDrive(), L'd');
}

TEST_F(FolderViewTest, AcceptsTheUsualFormsOfAPath) {
    struct Case {
        const wchar_t* start;
        const wchar_t* given;
        const wchar_t* folderPath;
    };
    for (const Case c : {
             Case{L"C:\\Docs", L"Reports", L"C:\\Docs\\Reports"},
             Case{L"C:\\Docs\\Reports", L"..\\[Old]", L"C:\\Docs\\[Old]"},
             Case{L"C:\\", L"C:/Docs/Reports/2006", L"C:\\Docs\\Reports\\2006"},
             Case{L"C:\\Docs\\Reports", L"\\Sub", L"C:\\Sub"},
             Case{L"C:\\Docs", L"D:Sub", L"D:\\Work\\Sub"},  // relative to the drive's remembered folder
             Case{L"C:\\Docs", L"D:\\", L"D:\\"},
             Case{L"D:\\Docs", L"C:\\Docs\\[Old]\\", L"C:\\Docs\\[Old]"},
         }) {
        testing::FakeScanChain scan;
        Populate(scan.files);
        // D:Sub has no backslash after the colon, so it is taken from D's remembered folder,
        // D:\Work, giving D:\Work\Sub.
        scan.files.Remember(L'D', L"D:\\Work");
        scan.Start(c.start);
        scan.folders->SetFolderPath(c.given);
        EXPECT_EQ(scan.folders->FolderPath(), c.folderPath) << c.given;
        EXPECT_EQ(scan.files.CurrentDirectory(), c.folderPath) << c.given;
        EXPECT_EQ(scan.changes, 1) << c.given;
    }
}

TEST_F(FolderViewTest, SameFolderChangesNothingButATrailingBackslashNotifiesWithoutRescan) {
    chain.Start(L"C:\\Docs");
    chain.Names();
    // The same folder, then the same folder in other case (the volume's flags are not read yet, so
    // case is ignored), then an empty path: none of the three counts as a change.
    view().SetFolderPath(L"C:\\Docs");
    view().SetFolderPath(L"c:\\DOCS");
    view().SetFolderPath(L"");
    EXPECT_EQ(chain.changes, 0);
    // Only the spelling differs, so a change is announced, but the stored path loses the backslash
    // and the names are not read again.
    view().SetFolderPath(L"C:\\Docs\\");
    EXPECT_EQ(chain.changes, 1);
    EXPECT_EQ(view().FolderPath(), L"C:\\Docs");
    EXPECT_EQ(files.Listings(), 1) << "the file list kept its names";
}

TEST_F(FolderViewTest, ChangeThatIsNeverShownReadsNeitherTheVolumeNorTheSubfolders) {
    chain.Start(L"C:\\Docs");
    chain.Names();
    view().SetFolderPath(L"C:\\Docs\\Reports");
    view().SetFolderPath(L"..\\[Old]");
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"old.txt"});
    EXPECT_EQ(files.VolumeReads(), 1) << "only to compare the second path with the first";
    // Reports was entered but, never shown, not listed. The scan of its files waits for a read of
    // the names, which comes only after the move to [Old].
    EXPECT_EQ(files.ListingsOf(L"C:\\Docs\\Reports\\*.*"), 0);
    EXPECT_EQ(files.ListingsOf(L"C:\\Docs\\[Old]\\*.*"), 1) << "the scan alone, no pass for the subfolders";
}

// A shown view takes a new folder's subfolders from the read of the folder that the
// rebuild makes: a folder of a million files is read once per change, not twice. The
// levels show at once, the subfolders when the read is done.
TEST_F(FolderViewTest, ShownViewTakesTheSubfoldersFromTheRebuildsRead) {
    files.AddFolder(L"C:\\Docs\\Reports\\Hidden", kAttributeDirectory | kAttributeHidden);
    chain.Start(L"C:\\Docs");
    chain.Show();
    EXPECT_EQ(files.Listings(), 1) << "the start folder, once";
    std::vector<std::size_t> entriesSeen;
    view().OnEntriesChanged = [&] { entriesSeen.push_back(view().Entries().size()); };
    view().SetFolderPath(L"C:\\Docs\\Reports");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"C:\\", L"Docs", L"Reports", L"2006"}));
    EXPECT_EQ(files.ListingsOf(L"C:\\Docs\\Reports\\*.*"), 1) << "the scan";
    EXPECT_EQ(files.Listings(), 2) << "no second pass";
    // There are two notices: one with the three levels, and one more when the subfolder arrives.
    EXPECT_EQ(entriesSeen, (std::vector<std::size_t>{3, 4}));

    // The same folder spelt with a backslash: the file list keeps its names, and the view
    // takes the subfolders, as they are now, from the pass that looks up the sizes.
    files.AddFolder(L"C:\\Docs\\Reports\\2007");
    view().SetFolderPath(L"C:\\Docs\\Reports\\");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"C:\\", L"Docs", L"Reports", L"2006", L"2007"}));
    EXPECT_EQ(files.ListingsOf(L"C:\\Docs\\Reports\\*.*"), 2) << "the scan, then the size look-up's pass";
    EXPECT_EQ(files.Listings(), 3);
    EXPECT_EQ(entriesSeen.size(), 4u);
}

TEST_F(FolderViewTest, FolderThatCannotBeEnteredChangesNothing) {
    chain.Start(L"C:\\Docs");
    const State before = Now();
    // The errors are the texts of codes 5, 2, 3 and 267 as FolderErrorText gives them: a denied
    // folder, a missing one, a drive that does not exist, and a file given as a folder.
    EXPECT_EQ(ErrorMessageOf([&] { view().SetFolderPath(L"C:\\Locked"); }), L"File access denied");
    EXPECT_EQ(ErrorMessageOf([&] { view().SetFolderPath(L"D:\\Missing"); }), L"File not found");
    EXPECT_EQ(ErrorMessageOf([&] { view().SetFolderPath(L"Q:\\Nowhere\\x"); }), L"Invalid filename");
    EXPECT_EQ(ErrorMessageOf([&] { view().SetFolderPath(L"C:\\Docs\\a.txt"); }), L"I/O error 267");
    // None of the four failures moved the path, the directory, the drive or the change count.
    EXPECT_EQ(Now(), before);
}

TEST_F(FolderViewTest, ScanThatRunsOutOfMemoryKeepsTheNamesPlacedSoFar) {
    for (const wchar_t* name : {L"e", L"d", L"c", L"b", L"a"}) files.AddFile(std::wstring(L"D:\\Docs\\") + name);
    chain.Start(L"C:\\Docs");
    chain.Names();
    view().OnChange = [&] { chain.Names(); };  // as the rebuild does, the change reads the new names
    // Lets three name conversions succeed before the fake fails, so the scan stops part way with
    // some names already placed.
    chain.text.conversionsLeft = 3;
    EXPECT_EQ(ErrorMessageOf([&] { view().SetFolderPath(L"D:\\Docs"); }), L"Unable to insert a line");
    // The folder change stands although its scan failed, and the pointer is back to the arrow.
    EXPECT_EQ(view().FolderPath(), L"D:\\Docs");
    EXPECT_EQ(chain.pointer.shape, testing::FakePointer::kArrow);
    chain.text.conversionsLeft = -1;
    // Reading the names again gives the three that the failed scan placed, sorted, rather than a
    // full new scan.
    EXPECT_EQ(chain.Names(), (std::vector<std::string>{"d", "d.txt", "e"}));
}

TEST_F(FolderViewTest, EntriesShowTheLevelsThenTheSubfolders) {
    files.AddFolder(L"C:\\Docs\\Reports\\zeta");
    files.AddFolder(L"C:\\Docs\\Reports\\Alpha");
    // Hidden and system subfolders, like the file below, must not become entries.
    files.AddFolder(L"C:\\Docs\\Reports\\.git", kAttributeDirectory | kAttributeHidden);
    files.AddFolder(L"C:\\Docs\\Reports\\Sys", kAttributeDirectory | kAttributeSystem);
    files.AddFile(L"C:\\Docs\\Reports\\file.txt");
    chain.Start(L"C:\\Docs\\Reports");
    chain.Show();
    const std::vector<FolderEntry>& entries = view().Entries();
    ASSERT_EQ(entries.size(), 6u);
    // Levels of the path get the open glyph and an indent equal to their depth. The current folder
    // gets its own glyph, and subfolders get the closed glyph one level deeper, sorted ignoring
    // case.
    const std::vector<std::tuple<std::wstring, FolderGlyph, int>> expected{
        {L"C:\\", FolderGlyph::Open, 0},       {L"Docs", FolderGlyph::Open, 1},
        {L"Reports", FolderGlyph::Current, 2}, {L"2006", FolderGlyph::Closed, 3},
        {L"Alpha", FolderGlyph::Closed, 3},    {L"zeta", FolderGlyph::Closed, 3}};
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(std::make_tuple(entries[i].text, entries[i].glyph, entries[i].indent), expected[i]) << i;
    EXPECT_EQ(view().SelectedIndex(), 2u);
}

TEST_F(FolderViewTest, DriveRootHasOneLevelEntry) {
    chain.Start(L"C:\\Docs");
    view().SetFolderPath(L"C:\\");
    EXPECT_EQ(view().FolderPath(), L"C:\\");
    // The root is both the only level and the current folder. C:\Locked is listed even though it
    // cannot be entered.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"C:\\", L"Docs", L"Locked", L"Sub"}));
    EXPECT_EQ(view().SelectedIndex(), 0u);
}

TEST_F(FolderViewTest, OpenEntryGoesToTheEntrysFolder) {
    chain.Start(L"C:\\Docs\\Reports\\2006");
    chain.Show();
    // In 2006 the entries are C:\, Docs, Reports and 2006, so index 2 is Reports.
    view().Select(2);  // Reports
    view().OpenEntry();
    EXPECT_EQ(view().FolderPath(), L"C:\\Docs\\Reports");
    view().Select(0);
    view().OpenEntry();
    EXPECT_EQ(view().FolderPath(), L"C:\\");
    view().Select(3);  // Sub, a subfolder of the root: one backslash
    view().OpenEntry();
    EXPECT_EQ(view().FolderPath(), L"C:\\Sub");
    const int changes = chain.changes;
    view().Select(1);  // the current folder's entry
    view().OpenEntry();
    EXPECT_EQ(chain.changes, changes);
}

TEST_F(FolderViewTest, NamesShowInLowerCaseOnAVolumeThatKeepsNoCase) {
    // This volume keeps no case: entries show their text in lower case, while each entry's name
    // keeps the spelling read, which opening it uses.
    files.AddDrive(L'F', {.casePreserving = false, .caseSensitive = false});
    files.AddFolder(L"F:\\OLD DOS\\SUB");
    chain.Start(L"F:\\OLD DOS");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"f:\\", L"old dos", L"sub"}));
    EXPECT_EQ(view().Entries()[1].name, L"OLD DOS");
    view().Select(2);
    view().OpenEntry();
    EXPECT_EQ(view().FolderPath(), L"F:\\OLD DOS\\SUB");
}

TEST_F(FolderViewTest, CaseSensitiveVolumeComparesExactlyAndKeepsOneOfEqualNames) {
    files.AddDrive(L'L', {.caseSensitive = true});
    files.AddFolder(L"L:\\Src");
    files.AddFolder(L"L:\\src");
    files.AddFile(L"L:\\src\\lower.txt");
    chain.Start(L"L:\\Src");
    chain.Show();  // shown: reads the volume's flags
    // Once shown, the volume compares exactly, so src is a different folder from Src.
    view().SetFolderPath(L"L:\\src");
    EXPECT_EQ(view().FolderPath(), L"L:\\src");
    EXPECT_EQ(chain.changes, 1);
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"lower.txt"});
    view().SetFolderPath(L"L:\\");
    // At the root, Src and src count as equal names among the entries, and only one of them, Src,
    // is kept.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"L:\\", L"Src"}));
}

TEST_F(FolderViewTest, VolumeFlagsStartOffSoTheFirstComparisonIgnoresCase) {
    files.AddDrive(L'L', {.caseSensitive = true});
    files.AddFolder(L"L:\\Src");
    chain.Start(L"L:\\Src");
    EXPECT_FALSE(view().CaseSensitive());
    view().SetFolderPath(L"l:\\SRC");  // equal ignoring case: nothing happens
    EXPECT_EQ(chain.changes, 0);
}

TEST_F(FolderViewTest, NetworkFolderHasTheShareAsItsTopLevelAndNoDrive) {
    files.AddShare(L"\\\\server\\share");
    files.AddFolder(L"\\\\server\\share\\Docs\\Deep");
    chain.Start(L"C:\\Docs");
    chain.drives->Build();
    // For a UNC path the share becomes the top level, with a trailing backslash, and the drive
    // list selects nothing.
    view().SetFolderPath(L"\\\\server\\share\\Docs");
    EXPECT_EQ(view().FolderPath(), L"\\\\server\\share\\Docs");
    EXPECT_EQ(chain.drives->CurrentDrive(), std::nullopt);
    EXPECT_EQ(chain.drives->SelectedIndex(), std::nullopt);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"\\\\server\\share\\", L"Docs", L"Deep"}));
    view().Select(0);
    view().OpenEntry();
    EXPECT_EQ(view().FolderPath(), L"\\\\server\\share");
    view().SetFolderPath(L"C:\\Docs");
    EXPECT_EQ(chain.drives->CurrentDrive(), L'c');
}

TEST_F(FolderViewTest, FolderExistsOnlyForFolders) {
    chain.Start(L"C:\\Docs");
    // Trailing backslashes and roots count as folders, and a relative name resolves against the
    // current directory, C:\Docs. Files, missing paths, empty text and wildcards do not count.
    EXPECT_TRUE(FolderExists(files, L"C:\\Docs\\"));
    EXPECT_TRUE(FolderExists(files, L"C:\\"));
    EXPECT_TRUE(FolderExists(files, L"Reports"));
    EXPECT_FALSE(FolderExists(files, L"a.txt"));
    EXPECT_FALSE(FolderExists(files, L"C:\\Missing"));
    EXPECT_FALSE(FolderExists(files, L""));
    EXPECT_FALSE(FolderExists(files, L"C:\\Do*"));
}

}  // namespace
}  // namespace quorvel
