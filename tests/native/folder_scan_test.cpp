// The window reads a folder once per change, whatever the order in which the list and the
// folder view are made: a folder of a million files takes seconds to read.

#include "listing/folder_scan.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

TEST(FolderScan, EachChangeReadsTheFolderOnce) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddDrive(L'D');
    chain.files.AddShare(L"\\\\server\\share");
    for (const wchar_t* folder : {L"C:\\Big", L"D:\\Other", L"\\\\server\\share\\Docs"}) {
        for (int i = 0; i < 50; ++i) chain.files.AddFile(std::wstring(folder) + L"\\f" + std::to_wstring(i), i);
        chain.files.AddFolder(std::wstring(folder) + L"\\Sub");
    }
    chain.files.AddFile(L"C:\\Big\\Sub\\s.txt");
    chain.files.Remember(L'D', L"D:\\Other");

    struct Change {
        const char* what;
        std::function<void()> make;
        int reads;
    };
    const Change changes[] = {
        {"the start", [&] { chain.Show(); }, 1},
        {"an entry opened", [&] {
             chain.folders->Select(chain.folders->Entries().size() - 1);  // Sub
             chain.folders->OpenEntry();
         }, 1},
        {"the entry above opened", [&] {
             chain.folders->Select(1);  // Big
             chain.folders->OpenEntry();
         }, 1},
        {"a drive chosen", [&] { chain.drives->SelectDrive(L'd'); }, 1},
        {"the size box unticked", [&] {
             chain.withSizes = false;
             chain.Rebuild();
         }, 0},
        {"the size box ticked", [&] {
             chain.withSizes = true;
             chain.Rebuild();
         }, 1},
        {"a network folder", [&] { chain.folders->SetFolderPath(L"\\\\server\\share\\Docs"); }, 1},
    };
    chain.Start(L"C:\\Big");
    for (const Change& change : changes) {
        const int before = chain.files.Listings();
        change.make();
        EXPECT_EQ(chain.files.Listings() - before, change.reads) << change.what;
        // What the read gave is all there: the subfolders in the view, the files in the list.
        const std::vector<FolderEntry>& entries = chain.folders->Entries();
        const bool inSub = chain.folders->FolderPath() == L"C:\\Big\\Sub";
        ASSERT_FALSE(entries.empty()) << change.what;
        EXPECT_EQ(entries.back().glyph, inSub ? FolderGlyph::Current : FolderGlyph::Closed) << change.what;
        EXPECT_EQ(chain.list.countCaption.substr(chain.list.countCaption.find(' ') + 1, 3), inSub ? "1 \xF4" : "50 ")
            << change.what;
    }
}

// A network folder at the start has no drive: building the drive list raises a change of
// its own, which the first list covers.
TEST(FolderScan, NetworkStartFolderIsReadOnce) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddShare(L"\\\\server\\share");
    chain.files.AddFile(L"\\\\server\\share\\Docs\\a.txt", 1);
    chain.files.AddFolder(L"\\\\server\\share\\Docs\\Sub");
    chain.Start(L"\\\\server\\share\\Docs");
    chain.Show();
    EXPECT_EQ(chain.files.Listings(), 1);
    EXPECT_EQ(chain.folders->Entries().back().name, L"Sub");
}

// What a read made of a folder that the user has left since goes: the file list and the
// folder view hold the folder they moved to, and the list of the folder left is read anew
// when it is asked for again.
TEST(FolderScan, WhatWasReadOfAFolderLeftSinceGoes) {
    testing::FakeScanChain chain;
    chain.files.AddDrive(L'C');
    chain.files.AddFile(L"C:\\A\\a.txt", 1);
    chain.files.AddFolder(L"C:\\A\\SubA");
    chain.files.AddFile(L"C:\\B\\b.txt", 2);
    chain.files.AddFolder(L"C:\\B\\SubB");
    chain.Start(L"C:\\A");
    chain.folders->KeepEntries();
    const ListResult readOfA = RunListJob(chain.scan->PrepareList(true), chain.services);
    chain.folders->SetFolderPath(L"C:\\B");
    const ListJob jobOfB = chain.scan->PrepareList(true);
    chain.scan->TakeList(readOfA);

    EXPECT_EQ(chain.fileList->Folder(), L"C:\\B");
    EXPECT_TRUE(chain.fileList->NeedsScan()) << "the names of A are not taken for B's";
    ASSERT_FALSE(chain.folders->Entries().empty());
    EXPECT_EQ(chain.folders->Entries().back().name, L"B") << "no subfolder of A shows under B";
    EXPECT_TRUE(chain.folders->SubfoldersPending());

    const ListDocument ofB = chain.scan->TakeList(RunListJob(jobOfB, chain.services));
    EXPECT_NE(ofB.text.find("b.txt"), std::string::npos);
    EXPECT_EQ(chain.folders->Entries().back().name, L"SubB");
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"b.txt"});
}

}  // namespace
}  // namespace quorvel
