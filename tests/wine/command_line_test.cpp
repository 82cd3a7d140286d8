// The real program started with a command line, as users' scripts start it: the list
// file byte for byte, the boxes it shows, and its exit code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <vector>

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

// Папка "..." не найдена.
std::wstring FolderNotFound(const std::wstring& folder) {
    return L"\x041F\x0430\x043F\x043A\x0430 \"" + folder + L"\" \x043D\x0435 \x043D\x0430\x0439\x0434\x0435\x043D\x0430.";
}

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

// A save over an existing file, and where the file's other paths are.
struct SaveOver {
    std::wstring kind;
    std::wstring target;                 // as the command line gives it
    std::vector<std::wstring> sameFile;  // other paths of the same file: a link's target, another hard link
    DWORD attributes = 0;                // set on the target beforehand
    std::size_t previousSize = 0;        // of the previous content; 0 for a short list
    std::size_t fillerSize = 0;          // another file beside the target takes this much room
    std::wstring message;                // the error box; empty when the list is written
    bool heldByReader = false;           // open meanwhile to a reader that lets others write
    bool otherSavesCopy = false;         // a file named as a save's copy lies beside it, not this save's
};

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

std::vector<std::wstring> SortedNamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names = testing::NamesIn(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Saves the list of the listed folder over the target. Whatever the outcome the target
// stays the file it was, with the same attributes, links, owner, rights and Linux mode,
// and no folder it is in gains or loses a file; only its content may change, and only on
// success.
void ExpectSaveOver(const SaveOver& c, const std::wstring& listed, const std::string& list, const std::wstring& start) {
    SCOPED_TRACE(Ansi(c.kind));
    const std::wstring filler = FolderOf(c.target) + L"\\filler.bin";
    testing::RemoveTree(filler);
    const std::wstring othersCopy = FolderOf(c.target) + L"\\~qv-list.txt-00000000.tmp";
    const std::string othersContent = "the old content another save kept\r\n";
    if (c.otherSavesCopy) testing::Overwrite(othersCopy, othersContent);
    const std::string previous = c.previousSize ? std::string(c.previousSize, 'p') : "previous list\r\n";
    testing::Overwrite(c.target, previous);
    if (c.attributes) {
        SetFileAttributesW(c.target.c_str(), c.attributes);
        ASSERT_EQ(GetFileAttributesW(c.target.c_str()) & c.attributes, c.attributes) << "the attributes did not take";
    }
    if (c.fillerSize) testing::Overwrite(filler, std::string(c.fillerSize, 'f'));
    if (c.previousSize) {
        ULARGE_INTEGER free;
        ASSERT_TRUE(GetDiskFreeSpaceExW(FolderOf(c.target).c_str(), &free, nullptr, nullptr));
        ASSERT_LT(free.QuadPart, list.size()) << "the list must not fit beside the target";
    }
    std::vector<std::wstring> paths{c.target};
    paths.insert(paths.end(), c.sameFile.begin(), c.sameFile.end());
    std::vector<std::string> appearances;
    std::vector<std::vector<std::wstring>> names;
    for (const std::wstring& path : paths) {
        ASSERT_EQ(ReadBytes(path), previous) << Ansi(path) << " is not the target's file: run the fixtures";
        appearances.push_back(testing::Appearance(path));
        names.push_back(SortedNamesIn(FolderOf(path)));
    }

    HANDLE reader = c.heldByReader ? CreateFileW(c.target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                 nullptr, OPEN_EXISTING, 0, nullptr)
                                   : INVALID_HANDLE_VALUE;
    ASSERT_TRUE(!c.heldByReader || reader != INVALID_HANDLE_VALUE) << "the reader could not open the target";
    const RunResult run = Launch(L" " + listed + L" " + Quoted(c.target) + L" n", start);
    if (c.heldByReader) CloseHandle(reader);
    if (c.message.empty()) {
        ExpectNoBoxes(run);
        EXPECT_EQ(run.exitCode, 0u);
    } else {
        ExpectOneBox(run, c.message, "error");
        EXPECT_EQ(run.exitCode, 2u);
    }
    // Lists of 30 KiB are named rather than printed when they differ.
    const auto content = [&](const std::string& bytes) -> std::string {
        if (bytes == list) return "the new list";
        if (bytes == previous) return "the previous content";
        return std::to_string(bytes.size()) + " other bytes: " + bytes.substr(0, 60);
    };
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(Ansi(paths[i]));
        EXPECT_EQ(content(ReadBytes(paths[i])), c.message.empty() ? "the new list" : "the previous content");
        EXPECT_EQ(testing::Appearance(paths[i]), appearances[i]);
        EXPECT_EQ(SortedNamesIn(FolderOf(paths[i])), names[i]);
    }
    if (c.otherSavesCopy) {
        EXPECT_EQ(ReadBytes(othersCopy), othersContent) << "a save changed a copy it did not make";
    }
    testing::RemoveTree(filler);
    testing::RemoveTree(othersCopy);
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

// A run that succeeds, to a new file and over the one it wrote before, loads none of the
// libraries of the windows, the save dialog, the rich edit or accessibility: they cost it
// its start.
TEST_F(CommandLine, SuccessfulRunLoadsNoLibraryOfTheWindows) {
    const std::set<std::wstring> windowLibraries{L"user32.dll",   L"gdi32.dll",  L"comctl32.dll", L"comdlg32.dll",
                                                 L"riched20.dll", L"shell32.dll", L"ole32.dll",    L"mpr.dll",
                                                 L"msimg32.dll",  L"imm32.dll",   L"oleacc.dll",   L"oleaut32.dll"};
    for (const char* run : {"to a new file", "over the last one"}) {
        SCOPED_TRACE(run);
        const testing::LibrariesOfRun watched = testing::LaunchWatchingLibraries(L" " + docs + L" " + scratch.Path() + L"\\out.txt", start);
        EXPECT_EQ(watched.exitCode, 0u);
        EXPECT_EQ(ReadBytes(scratch / L"out.txt"), DocsList(true));
        EXPECT_TRUE(std::count(watched.libraries.begin(), watched.libraries.end(), L"msvcrt.dll")) << "no library was seen";
        for (const std::wstring& library : watched.libraries) EXPECT_FALSE(windowLibraries.count(library)) << Ansi(library);
    }
}

TEST_F(CommandLine, FromAStartFolderOfManyFilesListsTheFolderAskedFor) {
    const RunResult run =
        Launch(L" " + docs + L" " + scratch.Path() + L"\\out.txt n", Environment(L"QUORVEL_LONG_FOLDER") + L"\\Many");
    ExpectNoBoxes(run);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(ReadBytes(scratch / L"out.txt"), DocsList(false));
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
    const struct {
        std::wstring folder;
        bool startFolderDeleted;  // the run's start folder deleted just before it starts
    } cases[] = {{scratch / L"missing", false}, {docs + L"\\A.txt", false}, {docs + L"\\*", false}, {L".", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Ansi(c.folder));
        const std::wstring arguments = L" " + c.folder + L" " + scratch.Path() + L"\\out.txt";
        const RunResult run = c.startFolderDeleted ? testing::LaunchFromADeletedFolder(arguments, scratch.Folder(L"gone"))
                                                   : Launch(arguments, start);
        ExpectOneBox(run, FolderNotFound(c.folder), "warning");
        EXPECT_EQ(run.exitCode, 1u);
        EXPECT_FALSE(testing::Exists(scratch / L"out.txt"));
    }
}

// The empty name is refused before the folder is read (AccessDenied shows it on a folder
// that cannot be read); a missing folder is reported first.
TEST_F(CommandLine, OneArgumentCannotCreateTheEmptyName) {
    RunResult run = Launch(L" " + docs, start);
    ExpectOneBox(run, L"Cannot create file ", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(testing::NamesIn(docs).size(), 4u) << "nothing new in the listed folder";

    run = Launch(L" " + scratch / L"missing", start);
    ExpectOneBox(run, FolderNotFound(scratch / L"missing"), "warning");
    EXPECT_EQ(run.exitCode, 1u);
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

    // Nor of a new file.
    const RunResult fresh = Launch(L" " + many + L" " + out, start);
    ExpectOneBox(fresh, L"Failed to Save Stream.", "error");
    EXPECT_EQ(fresh.exitCode, 2u);
    EXPECT_TRUE(testing::NamesIn(small).empty()) << "no partial file left";
}

TEST_F(CommandLine, SaveOverAFileKeepsItTheFileItWas) {
    const std::wstring targets = Environment(L"QUORVEL_SAVE_TARGETS");
    const std::wstring small = Environment(L"QUORVEL_SMALL_DISK");
    const std::wstring many = scratch.Folder(L"Many");
    std::vector<testing::ListedFile> files;
    for (int i = 0; i < 580; ++i) {
        const std::wstring name = L"a name long enough to make a list of 30 KiB " + std::to_wstring(1000 + i) + L".txt";
        scratch.File(L"Many\\" + name);
        files.push_back({Ansi(name), 0});
    }
    const std::string list = ExpectedList(many, files, false);
    ASSERT_GT(list.size(), 28u << 10);
    ASSERT_LT(list.size(), 36u << 10);
    const SaveOver cases[] = {
        {L"hidden", scratch.Folder(L"hidden") + L"\\list.txt", {}, FILE_ATTRIBUTE_HIDDEN},
        {L"system", scratch.Folder(L"system") + L"\\list.txt", {}, FILE_ATTRIBUTE_SYSTEM},
        {L"hidden and system", scratch.Folder(L"both") + L"\\list.txt", {},
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
        {L"symbolic link: its target is written", targets + L"\\link\\list.txt",
         {targets + L"\\link-target\\list.txt"}},
        {L"hard link: both names see the list", targets + L"\\hard\\list.txt", {targets + L"\\hard-other\\list.txt"}},
        {L"owner-only rights", targets + L"\\private\\list.txt"},
        {.kind = L"execute rights", .target = targets + L"\\mode-755\\list.txt", .otherSavesCopy = true},
        {.kind = L"held open by a reader that lets others write",
         .target = scratch.Folder(L"read") + L"\\list.txt",
         .heldByReader = true,
         .otherSavesCopy = true},
        {L"another user's file we may write", targets + L"\\others\\list.txt"},
        {L"disk without a free file entry", Environment(L"QUORVEL_NO_ENTRY_DISK") + L"\\list.txt"},
        // 64 KiB: 24 KiB free beside 40 KiB; then 16 KiB free beside 20 KiB, with 11 KiB
        // more needed in place; then 8 KiB free, short of that.
        {L"room only in place of a longer file", small + L"\\list.txt", {}, 0, 40u << 10},
        {L"room only in place, free space for the growth", small + L"\\list.txt", {}, 0, 20u << 10, 28u << 10},
        {L"no room in place either", small + L"\\list.txt", {}, 0, 20u << 10, 36u << 10, L"Failed to Save Stream."},
    };
    for (const SaveOver& c : cases) ExpectSaveOver(c, many, list, start);
    testing::RemoveTree(small + L"\\list.txt");
}

// What a file holds after a save over old content was ended at some moment.
std::string Described(const std::string& bytes, const std::string& old, const std::string& list) {
    if (bytes == old) return "the old content";
    if (bytes == list) return "the whole list";
    const std::size_t written =
        std::mismatch(bytes.begin(), bytes.end(), list.begin(), list.end()).first - bytes.begin();
    const std::string_view rest = std::string_view(bytes).substr(written);
    if (written > 0 && rest == std::string_view(old).substr(std::min(written, old.size())))
        return "the start of the list over the rest of the old content";
    return std::to_string(bytes.size()) + " other bytes";
}

// The names, sizes and times of the files in a folder.
std::string FolderState(const std::wstring& folder) {
    std::string state;
    for (const std::wstring& name : SortedNamesIn(folder)) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        GetFileAttributesExW((folder + L"\\" + name).c_str(), GetFileExInfoStandard, &data);
        state += Ansi(name) + " " + std::to_string(data.nFileSizeLow) + " " +
                 std::to_string(data.ftLastWriteTime.dwLowDateTime) + "\n";
    }
    return state;
}

// Wine reports a killed process ended before Linux has ended it: it may still finish the
// write it was in. Its files are looked at once they have stood still for half a second.
void WaitUntilStill(const std::wstring& folder) {
    std::string last = FolderState(folder);
    for (int still = 0, round = 0; still < 5 && round < 100; ++round) {
        Sleep(100);
        const std::string now = FolderState(folder);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// A save over a file ended from outside at a moment of its writing, as a user ends it.
struct KilledSave {
    enum Moment { WhileTheTargetIsWritten, AsItsCopyAppears };
    std::wstring kind;
    std::wstring target;
    Moment moment = WhileTheTargetIsWritten;
    std::string targetAfter;  // as Described
    std::size_t copiesLeft;   // files left beside the target, each the old content; at most so many when
                              // killed as the copy is made, which goes with the save until complete
    bool heldByReader = false;
    DWORD attributes = 0;  // set on the target beforehand
};

// A save killed at any moment leaves the target's old content or the whole new list, or
// the old content in a copy beside the target that only the user may open, visible and
// named after the target; a save that cannot make even the copy writes in place. The list
// of a million files (47 MB) takes long enough to write that the kill lands while the
// target is written.
TEST_F(CommandLine, SaveKilledMidWriteLeavesTheOldContentWholeOrInACopy) {
    const std::wstring targets = Environment(L"QUORVEL_SAVE_TARGETS");
    const std::wstring million = Environment(L"QUORVEL_MILLION_FOLDER");
    std::vector<testing::ListedFile> files;
    for (int i = 1000000; i < 2000000; ++i) files.push_back({"file " + std::to_string(i) + ".txt", 0});
    const std::string list = ExpectedList(million, files, true);
    std::mt19937 random(16);
    std::string old(3000000, '\0');
    for (char& c : old) c = static_cast<char>(random());

    constexpr DWORD kEnded = 77;
    const std::string partly = "the start of the list over the rest of the old content";
    const KilledSave cases[] = {
        {L"owner-only rights, held open by a reader that lets others write", targets + L"\\private\\list.txt",
         KilledSave::WhileTheTargetIsWritten, partly, 1, true},
        {L"owner-only rights, killed as the copy is made", targets + L"\\private\\list.txt",
         KilledSave::AsItsCopyAppears, "the old content", 1},
        {L"hard link with execute rights", targets + L"\\hard\\list.txt", KilledSave::WhileTheTargetIsWritten, partly,
         1},
        {.kind = L"hidden and system",
         .target = scratch.Folder(L"hidden") + L"\\list.txt",
         .targetAfter = partly,
         .copiesLeft = 1,
         .attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
        // Not even the copy can be made: the plain in-place write.
        {L"disk without a free file entry", Environment(L"QUORVEL_NO_ENTRY_DISK") + L"\\list.txt",
         KilledSave::WhileTheTargetIsWritten, partly, 0},
    };
    for (const KilledSave& c : cases) {
        SCOPED_TRACE(Ansi(c.kind));
        const std::wstring folder = FolderOf(c.target);
        testing::Overwrite(c.target, old);
        if (c.attributes) {
            SetFileAttributesW(c.target.c_str(), c.attributes);
            ASSERT_EQ(GetFileAttributesW(c.target.c_str()) & c.attributes, c.attributes) << "the attributes did not take";
        }
        const std::vector<std::wstring> before = SortedNamesIn(folder);
        const std::string appearance = testing::Appearance(c.target);
        WIN32_FILE_ATTRIBUTE_DATA was{};
        ASSERT_TRUE(GetFileAttributesExW(c.target.c_str(), GetFileExInfoStandard, &was));
        const auto seen = [&] {
            if (c.moment == KilledSave::AsItsCopyAppears) return SortedNamesIn(folder) != before;
            WIN32_FILE_ATTRIBUTE_DATA is{};
            GetFileAttributesExW(c.target.c_str(), GetFileExInfoStandard, &is);
            return is.nFileSizeLow != was.nFileSizeLow || CompareFileTime(&is.ftLastWriteTime, &was.ftLastWriteTime);
        };
        HANDLE reader = c.heldByReader ? CreateFileW(c.target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                     nullptr, OPEN_EXISTING, 0, nullptr)
                                       : INVALID_HANDLE_VALUE;
        const DWORD exitCode = testing::LaunchEndedWhen(L" " + million + L" " + Quoted(c.target), start, seen, kEnded);
        if (c.heldByReader) CloseHandle(reader);
        WaitUntilStill(folder);

        EXPECT_EQ(exitCode, kEnded) << "the save was done before it was killed";
        EXPECT_EQ(Described(ReadBytes(c.target), old, list), c.targetAfter);
        std::vector<std::wstring> left;
        for (const std::wstring& name : SortedNamesIn(folder))
            if (std::find(before.begin(), before.end(), name) == before.end()) left.push_back(folder + L"\\" + name);
        if (c.moment == KilledSave::AsItsCopyAppears) {
            EXPECT_LE(left.size(), c.copiesLeft);
        } else {
            EXPECT_EQ(left.size(), c.copiesLeft);
        }
        for (const std::wstring& copy : left) {
            SCOPED_TRACE(Ansi(copy));
            const std::wstring name = copy.substr(folder.size() + 1);
            EXPECT_TRUE(name.starts_with(L"~qv-list.txt-") && name.ends_with(L".tmp")) << "the copy does not say whose it is";
            EXPECT_EQ(GetFileAttributesW(copy.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
            // A kill in the instant between the copy's creation and the system's taking it
            // for one that goes with the save leaves it empty; the target is untouched then.
            const std::string held = ReadBytes(copy);
            if (c.moment == KilledSave::AsItsCopyAppears && held.empty()) {
                EXPECT_EQ(Described(ReadBytes(c.target), old, list), "the old content");
            } else {
                EXPECT_EQ(Described(held, old, list), "the old content");
            }
            EXPECT_EQ(testing::LinuxMode(copy) & 0777, 0600u) << "others than its owner may open the copy";
            testing::RemoveTree(copy);
        }
        EXPECT_EQ(testing::Appearance(c.target), appearance);
    }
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

// The program file's headers, as the system reads them to load it.
class ProgramImage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(image.size(), sizeof dos);
        std::memcpy(&dos, image.data(), sizeof dos);
        ASSERT_GE(image.size(), dos.e_lfanew + sizeof headers);
        std::memcpy(&headers, image.data() + dos.e_lfanew, sizeof headers);
        ASSERT_EQ(headers.Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));
        sections.resize(headers.FileHeader.NumberOfSections);
        const std::size_t at =
            dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + headers.FileHeader.SizeOfOptionalHeader;
        ASSERT_GE(image.size(), at + sections.size() * sizeof(IMAGE_SECTION_HEADER));
        std::memcpy(sections.data(), image.data() + at, sections.size() * sizeof(IMAGE_SECTION_HEADER));
    }
    // Where an address of the loaded program lies in the file.
    std::size_t OffsetOf(DWORD rva) const {
        for (const IMAGE_SECTION_HEADER& section : sections)
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.Misc.VirtualSize)
                return rva - section.VirtualAddress + section.PointerToRawData;
        return image.size();
    }

    const std::string image = ReadBytes(testing::QuorvelPath());
    IMAGE_DOS_HEADER dos{};
    IMAGE_NT_HEADERS32 headers{};
    std::vector<IMAGE_SECTION_HEADER> sections;
};

// A folder of a million long names needs more than the 2 GiB a 32-bit program has unless it
// says it can use the 4 GiB a 64-bit system gives it.
TEST_F(ProgramImage, IsLargeAddressAware) {
    EXPECT_TRUE(headers.FileHeader.Characteristics & IMAGE_FILE_LARGE_ADDRESS_AWARE);
}

// The libraries of the windows, and the security functions of a save over an existing
// file, are loaded at their first use: the program's import table names only what every
// run needs, so that a run without windows starts quickly.
TEST_F(ProgramImage, ImportsNoLibraryOfTheWindows) {
    std::vector<std::string> libraries;
    std::size_t at = OffsetOf(headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (IMAGE_IMPORT_DESCRIPTOR entry; at + sizeof entry <= image.size(); at += sizeof entry) {
        std::memcpy(&entry, image.data() + at, sizeof entry);
        if (entry.Name == 0) break;
        std::string name = image.c_str() + OffsetOf(entry.Name);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        libraries.push_back(name);
    }
    std::sort(libraries.begin(), libraries.end());
    EXPECT_EQ(libraries, (std::vector<std::string>{"kernel32.dll", "msvcrt.dll"}));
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
    // Without a file name the folder is not read.
    run = Launch(L" " + denied, start);
    ExpectOneBox(run, L"Cannot create file ", "error");
    EXPECT_EQ(run.exitCode, 2u);

    const std::wstring readOnly = scratch.File(L"read-only.txt", "keep me", FILE_ATTRIBUTE_READONLY);
    run = Launch(L" " + start + L" " + readOnly, start);
    ExpectOneBox(run, L"Cannot create file " + readOnly + L".", "error");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(ReadBytes(readOnly), "keep me");
    EXPECT_EQ(SortedNamesIn(scratch.Path()), (std::vector<std::wstring>{L"read-only.txt", L"start"}));
}

TEST(AccessDenied, SaveOverAWritableFileInAFolderThatTakesNoNewFile) {
    ScratchFolder scratch;
    const std::wstring start = scratch.Folder(L"start");
    scratch.File(L"start\\s.txt", "s");
    const SaveOver locked{L"read-only folder", Environment(L"QUORVEL_SAVE_TARGETS") + L"\\locked\\list.txt"};
    ExpectSaveOver(locked, start, ExpectedList(start, {{"s.txt", 1}}, false), start);
}

}  // namespace
}  // namespace quorvel
