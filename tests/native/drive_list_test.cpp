/*
 * Tests the drive list against a fake file system: which drives it lists and how each entry reads,
 * and how choosing a drive moves the folder view and the current directory. Each test starts the
 * scan chain at a folder, and most then build the list as a shown window does. chain.changes
 * counts the folder changes announced, so the tests check both what moved and how often.
 */
#include "listing/drive_list.h"

#include <gtest/gtest.h>

#include "tests/support/error_message.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

class DriveListTest : public ::testing::Test {
protected:
    // There are seven drives, one per case. A's medium fails with code 21, D cannot be read, and G
    // is of a type the list leaves out. R has a Cyrillic label, and of the two network drives only
    // Z knows its remote name. Z also remembers Z:\Pub as its folder.
    void SetUp() override {
        files.AddDrive(L'A', {.type = DriveType::Removable, .mediumError = 21});
        files.AddDrive(L'C', {.label = L"SYSTEM"});
        files.AddDrive(L'D', {.type = DriveType::CdRom, .readable = false});
        files.AddDrive(L'G', {.type = DriveType::Unknown});
        files.AddDrive(L'R', {.type = DriveType::RamDisk, .label = L"\x0420\x0430\x043C"});
        files.AddDrive(L'X', {.type = DriveType::Network, .label = L"Share"});
        files.AddDrive(L'Z', {.type = DriveType::Network, .label = L"Share", .remoteName = L"\\\\Server\\Share"});
        files.AddFolder(L"C:\\Docs");
        files.AddFolder(L"Z:\\Pub");
        files.Remember(L'Z', L"Z:\\Pub");
    }
    // The scan at the start folder with the drive list shown, as in the window.
    void StartShown(const wchar_t* folder) {
        chain.Start(folder);
        chain.drives->Build();
    }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const DriveEntry& e : chain.drives->Entries()) texts.push_back(e.text);
        return texts;
    }
    // Gives the text of the selected entry, or "(none)" when the list selects nothing, as it does
    // for a folder on a network share.
    std::wstring SelectedText() {
        const auto index = chain.drives->SelectedIndex();
        return index ? chain.drives->Entries()[*index].text : L"(none)";
    }
    // ErrorMessageOf gives "(no error)" when the choice throws nothing, so a drive chosen a second
    // time can be told apart from one that failed.
    std::wstring MessageOfSelect(wchar_t letter) {
        return testing::ErrorMessageOf([&] { chain.drives->SelectDrive(letter); });
    }

    testing::FakeScanChain chain;
    testing::FakeFileSystem& files = chain.files;
};

// G, of an unknown type, gets no entry. An unreadable drive shows empty brackets and a drive whose
// medium fails shows none. Labels and remote names are lower-cased, and a remote name stands in
// place of the label.
TEST_F(DriveListTest, OneLowerCaseEntryPerDriveOfAKnownType) {
    StartShown(L"C:\\Docs");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a:", L"c: [system]", L"d: []", L"r: [\x0440\x0430\x043C]",
                                                  L"x: [share]", L"z: \\\\server\\share"}));
    std::vector<DriveGlyph> glyphs;
    for (const DriveEntry& e : chain.drives->Entries()) glyphs.push_back(e.glyph);
    EXPECT_EQ(glyphs, (std::vector<DriveGlyph>{DriveGlyph::Floppy, DriveGlyph::Fixed, DriveGlyph::CdRom,
                                               DriveGlyph::RamDisk, DriveGlyph::Network, DriveGlyph::Network}));
    EXPECT_EQ(SelectedText(), L"c: [system]");
    EXPECT_EQ(chain.changes, 0) << "building the list moves nothing";
}

TEST_F(DriveListTest, ChoosingADriveEntersItsRememberedFolder) {
    StartShown(L"C:\\Docs");
    chain.drives->SelectDrive(L'Z');
    EXPECT_EQ(chain.drives->CurrentDrive(), L'z');
    EXPECT_EQ(SelectedText(), L"z: \\\\server\\share");
    EXPECT_EQ(chain.folders->FolderPath(), L"Z:\\Pub");
    EXPECT_EQ(files.CurrentDirectory(), L"Z:\\Pub");
    EXPECT_EQ(chain.changes, 1);
    // C remembers no folder, so choosing it enters its root, spelt with the letter as given.
    chain.drives->SelectDrive(L'c');
    EXPECT_EQ(chain.folders->FolderPath(), L"c:\\");
    EXPECT_EQ(chain.changes, 2);
}

TEST_F(DriveListTest, DriveWithoutMediumKeepsTheListAndIsNotTriedTwice) {
    StartShown(L"C:\\Docs");
    // Reads the names first, so the single listing counted at the end is the start folder's and
    // the failed choice is seen to add none.
    chain.Names();
    EXPECT_EQ(MessageOfSelect(L'a'), L"I/O error 21");
    EXPECT_EQ(SelectedText(), L"a:") << "the list shows the chosen drive";
    EXPECT_EQ(chain.folders->FolderPath(), L"C:\\Docs");
    EXPECT_EQ(files.CurrentDirectory(), L"C:\\Docs");
    EXPECT_EQ(chain.changes, 0);
    EXPECT_EQ(MessageOfSelect(L'a'), L"(no error)") << "choosing it again does nothing";
    EXPECT_EQ(MessageOfSelect(L'c'), L"(no error)");
    EXPECT_EQ(SelectedText(), L"c: [system]");
    EXPECT_EQ(chain.changes, 0) << "the drive of the listed folder moves only the list";
    EXPECT_EQ(files.Listings(), 1);
}

TEST_F(DriveListTest, NetworkStartFolderHasNoDriveAndNotifiesOnceWhenTheListIsBuilt) {
    files.AddShare(L"\\\\server\\share");
    files.AddFolder(L"\\\\server\\share\\Docs");
    chain.Start(L"\\\\server\\share\\Docs");
    EXPECT_EQ(chain.drives->CurrentDrive(), std::nullopt);
    // Building the list finds no drive for the folder and announces one change, though the folder
    // itself stays where it was.
    chain.drives->Build();
    EXPECT_EQ(chain.drives->SelectedIndex(), std::nullopt);
    EXPECT_EQ(chain.folders->FolderPath(), L"\\\\server\\share\\Docs");
    EXPECT_EQ(chain.changes, 1);
}

// Without a window nobody sees the drives: a change of drive reads no label, not even of
// a network drive that may take long to answer.
TEST_F(DriveListTest, ListNeverShownReadsNoDriveAndFollowsTheFolder) {
    files.AddFolder(L"Z:\\Pub\\Deep");
    chain.Start(L"C:\\Docs");
    chain.folders->SetFolderPath(L"Z:\\Pub\\Deep");
    EXPECT_EQ(chain.folders->FolderPath(), L"Z:\\Pub\\Deep");
    EXPECT_EQ(chain.drives->CurrentDrive(), L'z');
    EXPECT_EQ(files.VolumeReads(), 0);
    EXPECT_EQ(chain.changes, 1);
    chain.drives->Build();
    EXPECT_EQ(SelectedText(), L"z: \\\\server\\share");
    EXPECT_EQ(chain.changes, 1) << "shown at last: the list selects the drive it is on";
}

}  // namespace
}  // namespace quorvel
