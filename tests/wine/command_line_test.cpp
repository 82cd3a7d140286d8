// The real program started with a command line, as users' scripts start it: the list
// file byte for byte, the boxes it shows, and its exit code.

#include <gtest/gtest.h>

#include <optional>

#include "listing/list_text.h"
#include "tests/wine/launcher.h"
#include "tests/wine/scratch.h"

namespace quorvel {
namespace {

using testing::Ansi;
using testing::Environment;
using testing::ExpectedList;
using testing::HeaderLine;
using testing::Launch;
using testing::NoFilesLine;
using testing::ReadBytes;
using testing::RunResult;
using testing::ScratchFolder;

const std::wstring kTitle = L"Quorvel  ver 1.0";

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

void ExpectNoBoxes(const RunResult& run) {
    for (const auto& box : run.boxes) ADD_FAILURE() << "box: " << Ansi(box.text);
    EXPECT_FALSE(run.mainWindowShown);
}

void ExpectOneBox(const RunResult& run, const std::wstring& text, const std::string& icon) {
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, kTitle);
    EXPECT_EQ(run.boxes[0].text, text) << Ansi(run.boxes[0].text);
    EXPECT_EQ(run.boxes[0].icon, icon);
    EXPECT_FALSE(run.mainWindowShown);
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        start = scratch.Folder(L"start");
        docs = scratch.Folder(L"Docs");
        scratch.File(L"Docs\\b.txt", "bb");
        scratch.File(L"Docs\\A.txt", "a");
        scratch.File(L"Docs\\hidden.txt", "h", FILE_ATTRIBUTE_HIDDEN);
        scratch.Folder(L"Docs\\Sub");
    }
    std::string DocsList(bool sizes) const { return ExpectedList(docs, {{"A.txt", 1}, {"b.txt", 2}}, sizes); }

    ScratchFolder scratch;
    std::wstring start, docs;
};

TEST_F(CommandLine, HelpTextExamplesWorkAsWritten) {
    const std::wstring my = scratch.Folder(L"MyFolder");
    scratch.File(L"MyFolder\\one.txt", "1");
    RunResult run = Launch(L" " + my + L"\\ " + my + L"\\FileList.txt n", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(ReadBytes(my + L"\\FileList.txt"), ExpectedList(my, {{"one.txt", 1}}, false));

    const std::wstring spaced = scratch.Folder(L"My New Folder");
    scratch.File(L"My New Folder\\two words.txt", "22");
    const std::wstring old = scratch.Folder(L"Old Folder");
    run = Launch(L" " + Quoted(spaced + L"\\") + L" " + Quoted(old + L"\\FileList.txt"), start);
    ExpectNoBoxes(run);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(ReadBytes(old + L"\\FileList.txt"), ExpectedList(spaced, {{"two words.txt", 2}}, true));
}

TEST_F(CommandLine, OnlyAnNInEitherCaseLeavesTheSizesOut) {
    const struct {
        std::wstring flag;
        bool sizes;
    } cases[] = {{L" n", false}, {L" N", false}, {L"", true},      {L" no", true},
                 {L" y", true},  {L" Y", true},  {L" \x043D", true}, {L" \" n\"", true}};
    for (const auto& c : cases) {
        const std::wstring out = scratch / L"out.txt";
        DeleteFileW(out.c_str());
        const RunResult run = Launch(L" " + docs + L" " + out + c.flag, start);
        ExpectNoBoxes(run);
        EXPECT_EQ(ReadBytes(out), DocsList(c.sizes)) << Ansi(c.flag);
    }
}

TEST_F(CommandLine, EmptyQuotesAreSkippedAndAloneOpenTheWindow) {
    const std::wstring out = scratch / L"out.txt";
    RunResult run = Launch(L" \"\" " + docs + L"\t" + out + L" n \"\"", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(out), DocsList(false));

    run = Launch(L" \"\"", start);
    EXPECT_TRUE(run.mainWindowShown);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(run.exitCode, 0u);
}

TEST_F(CommandLine, UnclosedQuoteRunsToTheEndAndExtraArgumentsAreIgnored) {
    RunResult run = Launch(L" " + docs + L" \"" + scratch.Path() + L"\\out file.txt", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(scratch / L"out file.txt"), DocsList(true));

    run = Launch(L" " + docs + L" " + scratch.Path() + L"\\four.txt N fourth fifth", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(scratch / L"four.txt"), DocsList(false));
}

TEST_F(CommandLine, RelativeNamesCountFromTheStartAndTheListedFolder) {
    const RunResult run = Launch(L" ..\\Docs list.txt", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(testing::Exists(start + L"\\list.txt"));
    // The new file was not there when the folder was scanned.
    EXPECT_EQ(ReadBytes(docs + L"\\list.txt"), DocsList(true));
}

TEST_F(CommandLine, ExistingOutputInTheListedFolderIsListedWithItsOldSizeThenReplaced) {
    scratch.File(L"Docs\\list.txt", "seven!!");
    const RunResult run = Launch(L" " + docs + L" " + docs + L"\\list.txt", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(docs + L"\\list.txt"), ExpectedList(docs, {{"A.txt", 1}, {"b.txt", 2}, {"list.txt", 7}}, true));
}

TEST_F(CommandLine, StartFolderItselfIsListedOnce) {
    scratch.File(L"start\\s.txt", "s");
    const RunResult run = Launch(L" " + start + L"\\ " + scratch.Path() + L"\\out.txt n", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(scratch / L"out.txt"), ExpectedList(start, {{"s.txt", 1}}, false));
}

TEST_F(CommandLine, EmptyFolderAndCyrillicNames) {
    const std::wstring empty = scratch.Folder(L"\x041F\x0443\x0441\x0442\x0430\x044F [Old]");
    const std::wstring out = scratch / L"\x0441\x043F\x0438\x0441\x043E\x043A.txt";
    RunResult run = Launch(L" " + Quoted(empty) + L" " + out, start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(out), NoFilesLine(Ansi(empty)));

    scratch.File(L"Docs\\\x0416\x0443\x0440\x043D\x0430\x043B.doc", "abc");
    run = Launch(L" " + docs + L" " + out + L" n", start);
    EXPECT_EQ(ReadBytes(out), ExpectedList(docs, {{"A.txt", 1}, {"b.txt", 2}, {"\xC6\xF3\xF0\xED\xE0\xEB.doc", 3}}, false));
}

TEST_F(CommandLine, FolderNotFoundShowsTheWarningAndWritesNothing) {
    for (const std::wstring& folder : {scratch / L"missing", docs + L"\\A.txt", docs + L"\\*"}) {
        const RunResult run = Launch(L" " + folder + L" " + scratch.Path() + L"\\out.txt", start);
        ExpectOneBox(run, L"\x041F\x0430\x043F\x043A\x0430 \"" + folder + L"\" \x043D\x0435 \x043D\x0430\x0439\x0434\x0435\x043D\x0430.",
                     "warning");
        EXPECT_EQ(run.exitCode, 1u);
        EXPECT_FALSE(testing::Exists(scratch / L"out.txt"));
    }
}

TEST_F(CommandLine, OneArgumentBuildsTheListButCannotCreateTheEmptyName) {
    const RunResult run = Launch(L" " + docs, start);
    ExpectOneBox(run, L"Cannot create file ", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(testing::NamesIn(docs).size(), 4u) << "nothing new in the listed folder";
}

TEST_F(CommandLine, OutputThatCannotBeCreatedIsReportedAndChangesNothing) {
    const std::wstring held = scratch.File(L"held.txt", "old content");
    std::wstring tooLong;  // a name longer than any file system takes; blanks let the box wrap it
    for (int i = 0; i < 30; ++i) tooLong += L"long name ";
    const std::wstring longName = docs + L"\\" + tooLong + L".txt";
    for (const std::wstring& out : {scratch / L"missing\\out.txt", scratch / L"bad|name.txt", held, longName}) {
        HANDLE other = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        const RunResult run = Launch(L" " + docs + L" " + Quoted(out), start);
        CloseHandle(other);
        SCOPED_TRACE(Ansi(out));
        ExpectOneBox(run, L"Cannot create file " + out + L".", "error");
        EXPECT_EQ(run.exitCode, 2u);
    }
    EXPECT_EQ(ReadBytes(held), "old content");
    EXPECT_EQ(testing::NamesIn(scratch.Path()).size(), 3u) << "start, Docs, held.txt and nothing else";
}

TEST_F(CommandLine, FullDiskLeavesThePreviousListAsItWas) {
    const std::wstring small = Environment(L"QUORVEL_SMALL_DISK");
    const std::wstring many = scratch.Folder(L"Many");
    for (int i = 0; i < 1500; ++i) scratch.File(L"Many\\a file with a rather long name " + std::to_wstring(i) + L".txt");
    const std::wstring out = small + L"\\list.txt";
    testing::RemoveTree(out);
    scratch.File(L"previous.txt", "previous list\r\n");
    CopyFileW((scratch / L"previous.txt").c_str(), out.c_str(), FALSE);
    const RunResult run = Launch(L" " + many + L" " + out, start);
    ExpectOneBox(run, L"Failed to Save Stream.", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(ReadBytes(out), "previous list\r\n");
    EXPECT_EQ(testing::NamesIn(small), std::vector<std::wstring>{L"list.txt"}) << "no partial file left";
    testing::RemoveTree(out);
}

TEST_F(CommandLine, NetworkFolderIsListedByItsSharePath) {
    const std::wstring share = Environment(L"QUORVEL_SHARE");
    const std::wstring folder = share + L"\\docs-" + std::to_wstring(GetCurrentProcessId());
    testing::RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    HANDLE file = CreateFileW((folder + L"\\net.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    DWORD written;
    WriteFile(file, "1234", 4, &written, nullptr);
    CloseHandle(file);
    const RunResult run = Launch(L" " + folder + L"\\ " + scratch.Path() + L"\\net-list.txt", start);
    ExpectNoBoxes(run);
    EXPECT_EQ(ReadBytes(scratch / L"net-list.txt"), ExpectedList(folder, {{"net.txt", 4}}, true));
    testing::RemoveTree(folder);
}

// Run by a Wine server without the override capabilities of root, so that the system
// refuses access as it would to a user.
TEST(AccessDenied, FolderThatMayNotBeEnteredAndReadOnlyOutput) {
    ScratchFolder scratch;
    const std::wstring start = scratch.Folder(L"start");
    const std::wstring denied = Environment(L"QUORVEL_DENIED_FOLDER");
    RunResult run = Launch(L" " + denied + L" " + scratch.Path() + L"\\out.txt", start);
    ExpectOneBox(run, L"File access denied.", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_FALSE(testing::Exists(scratch / L"out.txt"));

    const std::wstring readOnly = scratch.File(L"read-only.txt", "keep me", FILE_ATTRIBUTE_READONLY);
    run = Launch(L" " + start + L" " + readOnly, start);
    ExpectOneBox(run, L"Cannot create file " + readOnly + L".", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(ReadBytes(readOnly), "keep me");
}

}  // namespace
}  // namespace quorvel
