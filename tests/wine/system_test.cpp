// The folder scan, the list and its outputs against the real system, under Wine with the
// ANSI code page 1251.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "listing/list_document.h"
#include "platform/file_security.h"
#include "platform/file_writer.h"
#include "platform/list_output.h"
#include "platform/pending_file.h"
#include "listing/list_text.h"
#include "platform/system_services.h"
#include "tests/support/error_message.h"
#include "tests/support/scan_chain.h"
#include "tests/wine/held_clipboard.h"
#include "tests/wine/scratch.h"

namespace quorvel {
namespace {

using testing::Ansi;
using testing::ErrorMessageOf;
using testing::HeaderLine;
using testing::ReadBytes;
using testing::ScratchFolder;

// The folder scan on the real system.
struct Chain : testing::ScanChain {
    explicit Chain(const std::wstring& start) : ScanChain(SystemServices()) { Start(start); }
    // The document is asked for anew on each call, so a file's size is looked up when List runs,
    // not when the scan ran.
    std::string List(bool withSizes) { return scan->Document(withSizes).text; }
};

// Every expected byte string in these tests is code page 1251, so a run under another code page
// fails here first.
TEST(SystemSetup, AnsiCodePageIs1251) { EXPECT_EQ(GetACP(), 1251u) << "run with LC_ALL=ru_RU.UTF-8"; }

TEST(Scan, ListsVisibleFilesOfEveryOtherKindInCaseIgnoringOrder) {
    ScratchFolder scratch;
    scratch.File(L"b.txt");
    scratch.File(L"A.txt", "", FILE_ATTRIBUTE_READONLY);
    scratch.File(L"C.txt", "", FILE_ATTRIBUTE_ARCHIVE);
    scratch.File(L"README");
    // Hidden, system and folder entries are left out while read-only and archive files stay; a
    // file that is both hidden and read-only is still left out.
    scratch.File(L"hidden.txt", "", FILE_ATTRIBUTE_HIDDEN);
    scratch.File(L"hidden-ro.txt", "", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    scratch.File(L"system.dat", "", FILE_ATTRIBUTE_SYSTEM);
    scratch.File(L"\x0431.txt");
    scratch.File(L"\x0410.txt");
    scratch.Folder(L"Sub");
    Chain chain(scratch.Path());
    // The order ignores case, so A, b, C and README follow one another, and the two Cyrillic
    // names, written here in their 1251 bytes, come after the Latin ones.
    EXPECT_EQ(chain.Names(), (std::vector<std::string>{"A.txt", "b.txt", "C.txt", "README", "\xC0.txt", "\xE1.txt"}));
}

TEST(Scan, NameOutsideTheCodePageIsListedReplacedWithItsRealSize) {
    ScratchFolder scratch;
    // Two characters outside code page 1251 become two question marks in the listed name, yet the
    // size shown is 5: the length is found through the file's real name.
    scratch.File(L"\x65E5\x672C.txt", "12345");
    scratch.Folder(L"\x03A9mega");
    Chain chain(scratch.Path());
    EXPECT_NE(chain.List(true).find(SizedLine("??.txt", 5)), std::string::npos) << "in the scan's pass";
    EXPECT_NE(chain.List(true).find(SizedLine("??.txt", 5)), std::string::npos) << "looked up again";
    // A folder name outside the code page comes back exact in the wide path.
    chain.folders->SetFolderPath(scratch / L"\x03A9mega");
    EXPECT_EQ(chain.folders->FolderPath(), scratch / L"\x03A9mega");
}

TEST(Scan, SetFolderPathTakesTheUsualFormsOfAPath) {
    ScratchFolder scratch;
    scratch.Folder(L"[Old]");
    scratch.Folder(L"Docs");
    scratch.Folder(L"Docs\\Deep");
    scratch.File(L"[Old]\\old.txt");
    const std::wstring base = scratch.Path();
    std::wstring slashed = base + L"/Docs/Deep";
    // Every backslash of the base becomes a slash as well, so the whole path uses forward slashes.
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    const struct {
        std::wstring given, folderPath;
    } cases[] = {
        {base + L"\\[Old]", base + L"\\[Old]"},
        {base + L"\\Docs\\", base + L"\\Docs"},
        {slashed, base + L"\\Docs\\Deep"},
        {L"Docs", base + L"\\Docs"},  // relative to the current folder
        {L"..\\Docs\\Deep", base + L"\\Docs\\Deep"},
    };
    for (const auto& c : cases) {
        // The .. case starts in [Old], so one level up and then down reaches Docs\Deep; the other
        // cases start at the scratch root.
        Chain chain(c.given.find(L"..") == 0 ? base + L"\\[Old]" : base);
        chain.folders->SetFolderPath(c.given);
        EXPECT_EQ(chain.folders->FolderPath(), c.folderPath) << Ansi(c.given);
        EXPECT_EQ(chain.scanServices.files.CurrentDirectory(), c.folderPath) << Ansi(c.given);
        // Each change of folder notifies exactly once.
        EXPECT_EQ(chain.changes, 1) << Ansi(c.given);
        // A relative name now resolves in the listed folder.
        wchar_t full[MAX_PATH];
        // GetFullPathNameW resolves a bare name against the process's current directory, so this
        // shows SetFolderPath moved it to the listed folder.
        GetFullPathNameW(L"out.txt", MAX_PATH, full, nullptr);
        EXPECT_EQ(std::wstring(full), c.folderPath + L"\\out.txt");
    }
    Chain chain(base);
    // After the loop, a bare name resolves against the scratch root the chain started at, and
    // [Old] lists its one file.
    chain.folders->SetFolderPath(L"[Old]");
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"old.txt"});
}

TEST(Scan, DriveRootKeepsItsBackslashAndHasOneLevel) {
    ScratchFolder scratch;
    Chain chain(scratch.Path());
    // Unlike Docs\, whose trailing backslash is dropped, a drive root keeps its backslash.
    chain.folders->SetFolderPath(L"C:\\");
    EXPECT_EQ(chain.folders->FolderPath(), L"C:\\");
    chain.folders->KeepEntries();
    const std::vector<FolderEntry>& entries = chain.folders->Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].text, L"C:\\");
    EXPECT_EQ(entries[0].glyph, FolderGlyph::Current);
    // Every entry below the root entry shows closed: the view holds no deeper level.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(entries[i].glyph, FolderGlyph::Closed);
}

TEST(Scan, SameFolderDoesNothingAndATrailingBackslashNotifiesWithoutRescan) {
    ScratchFolder scratch;
    scratch.File(L"first.txt");
    Chain chain(scratch.Path());
    chain.Names();
    scratch.File(L"later.txt");
    // later.txt appears after the scan, so seeing it listed would mean a rescan.
    chain.folders->SetFolderPath(scratch.Path());
    EXPECT_EQ(chain.changes, 0);
    // The same folder with a trailing backslash counts as one change for the listener, yet the
    // names stay those of the first scan.
    chain.folders->SetFolderPath(scratch.Path() + L"\\");
    EXPECT_EQ(chain.changes, 1);
    EXPECT_EQ(chain.Names(), std::vector<std::string>{"first.txt"}) << "kept its names: no rescan";
}

TEST(Scan, FolderErrorsChangeNothing) {
    ScratchFolder scratch;
    scratch.File(L"file.txt");
    Chain chain(scratch.Path());
    // A missing folder and a path under a missing folder give different system messages; a file
    // given as a folder gives some error, whatever its text.
    EXPECT_EQ(ErrorMessageOf([&] { chain.folders->SetFolderPath(scratch / L"missing"); }), L"File not found");
    EXPECT_EQ(ErrorMessageOf([&] { chain.folders->SetFolderPath(scratch / L"missing\\deeper"); }), L"Invalid filename");
    EXPECT_NE(ErrorMessageOf([&] { chain.folders->SetFolderPath(scratch / L"file.txt"); }), L"(no error)");
    // After all three failures the folder, the current directory and the change count are as they
    // were.
    EXPECT_EQ(chain.folders->FolderPath(), scratch.Path());
    EXPECT_EQ(chain.scanServices.files.CurrentDirectory(), scratch.Path());
    EXPECT_EQ(chain.changes, 0);
}

TEST(Sizes, FullSizesLookedUpInTheListedFolderWhereverTheCurrentDirectoryIs) {
    ScratchFolder scratch;
    scratch.File(L"empty.txt");
    scratch.File(L"five.txt", "12345");
    // 4 GiB plus 5 needs more than 32 bits, and 2 GiB is one past the largest signed 32-bit value,
    // so either would show a size cut short or read as signed.
    testing::SparseFile(scratch / L"big.bin", (1ull << 32) + 5);
    testing::SparseFile(scratch / L"two-gib.bin", 1ull << 31);
    Chain chain(scratch.Path());
    chain.Names();
    // With the current directory at C:\, a lookup by bare name would miss every file.
    SetCurrentDirectoryW(L"C:\\");
    scratch.File(L"five.txt", "123456");  // grown since the scan
    const std::string folder = Ansi(scratch.Path());
    // The header counts 4 files in case-ignoring order, and five.txt shows its grown size 6, not
    // the 5 it had at the scan.
    EXPECT_EQ(chain.List(true), HeaderLine(folder, 4) + SizedLine("big.bin", 4294967301ull) + "\r\n" +
                                    SizedLine("empty.txt", 0) + "\r\n" + SizedLine("five.txt", 6) + "\r\n" +
                                    SizedLine("two-gib.bin", 2147483648ull) + "\r\n");
    EXPECT_EQ(chain.List(false), HeaderLine(folder, 4) + "big.bin\r\nempty.txt\r\nfive.txt\r\ntwo-gib.bin\r\n");
}

TEST(Save, ReplacesALongerFileAndWritesPlainTextWhateverTheName) {
    ScratchFolder scratch;
    // The target starts at 5000 bytes, longer than the list, so any leftover tail would show in
    // ReadBytes.
    const std::wstring target = scratch.File(L"list.txt", std::string(5000, 'x'));
    const std::string text = "line one\r\n\xCF\xE0\xEF\xEA\xE0\r\n";
    SaveListText(target, text);
    EXPECT_EQ(ReadBytes(target), text);
    SaveListText(scratch / L"list.rtf", text);
    EXPECT_EQ(ReadBytes(scratch / L"list.rtf"), text);
    // Only the two saved names remain: nothing temporary is left beside them.
    EXPECT_EQ(testing::NamesIn(scratch.Path()), (std::vector<std::wstring>{L"list.rtf", L"list.txt"}));
}

TEST(Save, PathThatCannotBeCreatedChangesNothing) {
    ScratchFolder scratch;
    const std::wstring held = scratch.File(L"held.txt", "old");
    // A missing folder, a name holding a bar, and an empty path each fail with the path itself in
    // the message.
    for (const std::wstring& path : {scratch / L"missing\\list.txt", scratch / L"bad|name.txt", std::wstring()}) {
        EXPECT_EQ(ErrorMessageOf([&] { SaveListText(path, "new\r\n"); }), L"Cannot create file " + path);
    }
    // Another program holds the file open without sharing.
    HANDLE other = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(ErrorMessageOf([&] { SaveListText(held, "new\r\n"); }), L"Cannot create file " + held);
    CloseHandle(other);
    // The refused saves left the old content and no other file in the folder.
    EXPECT_EQ(ReadBytes(held), "old");
    EXPECT_EQ(testing::NamesIn(scratch.Path()), std::vector<std::wstring>{L"held.txt"});
}

// A device is no file to replace: the list goes to it directly.
TEST(Save, DevicesTakeTheListDirectly) {
    // NUL takes the text and discards it, without an error.
    EXPECT_EQ(ErrorMessageOf([] { SaveListText(L"NUL", "to nowhere\r\n"); }), L"(no error)");
    const std::wstring name = L"\\\\.\\pipe\\quorvel-save-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipe =
        CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 65536, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ErrorMessageOf([&] { SaveListText(name, "through a pipe\r\n"); }), L"(no error)");
    char bytes[64];
    DWORD got = 0;
    // Up to 64 bytes are read, enough for the whole line.
    EXPECT_TRUE(ReadFile(pipe, bytes, sizeof bytes, &got, nullptr));
    EXPECT_EQ(std::string(bytes, got), "through a pipe\r\n");
    CloseHandle(pipe);
}

// A replacement is given the rights of the file it replaces before it takes its place (on
// Windows; under Wine, where no new file can have another's Unix mode, a save writes in
// place). The system's security calls do it under Wine as on Windows.
TEST(Save, NewFileIsGivenTheRightsOfAnother) {
    ScratchFolder scratch;
    const std::wstring target = scratch.File(L"list.txt", "old");
    // The owner-only access list is set on the target, so its rights differ from those a new file
    // gets.
    OwnerOnlyRights ownerOnly;
    ASSERT_NE(ownerOnly.Attributes(), nullptr);
    ASSERT_TRUE(
        SetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, ownerOnly.Attributes()->lpSecurityDescriptor));
    // READ_CONTROL is enough to read the target's owner and rights for the comparison.
    HANDLE file = CreateFileW(target.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        // The block ends made's life before the names are checked; only list.txt remains
        // afterwards, so the pending file leaves nothing behind.
        const PendingFile made = PendingFileBeside(target, FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(made);
        EXPECT_FALSE(SameOwnerAndRights(file, made.Handle())) << "a new file has the rights of any other";
        GiveRights(file, made.Handle());
        EXPECT_TRUE(SameOwnerAndRights(file, made.Handle()));
    }
    CloseHandle(file);
    EXPECT_EQ(testing::NamesIn(scratch.Path()), std::vector<std::wstring>{L"list.txt"});
}

// The tests' own save in a process of its own (interrupted_save, beside the tests).
PROCESS_INFORMATION StartSave(const std::wstring& arguments) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The helper executable is looked for in the folder of the test executable itself.
    const std::wstring folder = std::wstring(self).substr(0, std::wstring(self).rfind(L'\\'));
    // The executable path is quoted so that a folder with spaces stays one argument;
    // command.data() gives CreateProcessW the writable buffer it may change.
    std::wstring command = L"\"" + folder + L"\\interrupted_save.exe\" " + arguments;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start interrupted_save.exe");
    return process;
}

DWORD ExitCodeOf(const PROCESS_INFORMATION& process) {
    // 99 remains when the process does not end within 60 seconds; both handles are closed either
    // way, so the PROCESS_INFORMATION must not be used again.
    DWORD exitCode = 99;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return exitCode;
}

// A save that is killed while it writes leaves no file behind: the system deletes it.
TEST(Save, PendingFileOfAKilledProcessIsGone) {
    ScratchFolder scratch;
    // The helper gets only the path of a pending file; after exit code 3 the scratch folder must
    // be empty.
    EXPECT_EQ(ExitCodeOf(StartSave(L"\"" + (scratch / L"~qv.tmp") + L"\"")), 3u) << "killed while writing";
    EXPECT_TRUE(testing::NamesIn(scratch.Path()).empty());
}

// The file's identity: a replacement is a new file, a write in place the same one.
std::uint64_t FileIndex(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    // The high and low halves join into one number, e.g. high 1 and low 2 give 0x100000002.
    return (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
}

// The replacement, which Windows takes for a save over a file, run here where the rights do
// not carry over (Wine cannot show the access list it is given): the file keeps its shown
// attributes, readers that let others write do not refuse the save, one that does not is
// refused, and nothing is left beside the file.
TEST(Save, ReplacementKeepsTheFileAsTheUserHasIt) {
    enum Reader { None, SharingWrite, NotSharingWrite };
    const struct {
        const char* kind;
        DWORD attributes;
        Reader reader;
        Replacement way;
        const char* outcome;  // "replaced", "written in place" or "refused"
    } cases[] = {
        {"plain", 0, None, Replacement::EvenWithoutTheRights, "replaced"},
        {"hidden", FILE_ATTRIBUTE_HIDDEN, None, Replacement::EvenWithoutTheRights, "replaced"},
        {"system", FILE_ATTRIBUTE_SYSTEM, None, Replacement::EvenWithoutTheRights, "replaced"},
        {"hidden and system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, None, Replacement::EvenWithoutTheRights,
         "replaced"},
        {"read by a reader that lets others write", 0, SharingWrite, Replacement::EvenWithoutTheRights, nullptr},
        {"held by a reader that lets no one write", 0, NotSharingWrite, Replacement::EvenWithoutTheRights, "refused"},
        // What the program does: under Wine never the replacement.
        {"as the program saves", FILE_ATTRIBUTE_HIDDEN, None, Replacement::WhereTheRightsCarryOver,
         "written in place"},
    };
    // The new list is far longer than the old one, so a write that kept the old length would show.
    const std::string old = "the old list\r\n", list = std::string(100000, 'n') + "\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ScratchFolder scratch;
        const std::wstring target = scratch.File(L"list.txt", old);
        if (c.attributes) {
            SetFileAttributesW(target.c_str(), c.attributes);
            ASSERT_EQ(GetFileAttributesW(target.c_str()) & c.attributes, c.attributes) << "the attributes did not take";
        }
        // Appearance and index are taken before the save, to compare with afterwards.
        const std::string appearance = testing::Appearance(target);
        const std::uint64_t index = FileIndex(target);
        const DWORD sharing = c.reader == SharingWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
        // The reader's handle is opened before the save and closed only after it, so the save
        // meets it.
        HANDLE reader = c.reader == None ? INVALID_HANDLE_VALUE
                                         : CreateFileW(target.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_TRUE(c.reader == None || reader != INVALID_HANDLE_VALUE);
        const WriteOutcome outcome = ReplaceFileContent(target, list, c.way);
        if (reader != INVALID_HANDLE_VALUE) CloseHandle(reader);
        // A null outcome accepts both replacement and writing in place; only content, appearance
        // and names are checked for it.
        const bool refused = c.outcome && std::string(c.outcome) == "refused";
        EXPECT_EQ(outcome, refused ? WriteOutcome::CannotCreate : WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(target), refused ? old : list);
        // Attributes, link count, owner, rights and Linux mode must all be as before in every
        // case, refused ones included.
        EXPECT_EQ(testing::Appearance(target), appearance);
        if (c.outcome && !refused) {
            EXPECT_EQ(FileIndex(target) != index ? "replaced" : "written in place", std::string(c.outcome));
        }
        EXPECT_EQ(testing::NamesIn(scratch.Path()), std::vector<std::wstring>{L"list.txt"});
    }
}

// Killed while its replacement is written, a save leaves the file's old content and
// nothing beside it: the replacement goes with the process.
TEST(Save, ReplacementOfAKilledSaveIsGone) {
    ScratchFolder scratch;
    const std::wstring target = scratch.File(L"list.txt", "the old list\r\n");
    // The helper writes 67108864 bytes of r by replacement, so the write lasts long enough to be
    // caught in progress.
    const PROCESS_INFORMATION save = StartSave(L"save \"" + target + L"\" 67108864 r replacement");
    const DWORD deadline = GetTickCount() + 30000;
    // Spins until a second name appears beside the list, the save ends, or 30 seconds pass.
    while (testing::NamesIn(scratch.Path()).size() == 1 && WaitForSingleObject(save.hProcess, 0) == WAIT_TIMEOUT &&
           GetTickCount() < deadline) {
    }
    TerminateProcess(save.hProcess, 77);
    // 77 is the code given to TerminateProcess, so any other code means the helper ended by itself
    // first.
    EXPECT_EQ(ExitCodeOf(save), 77u) << "the save was done before it was killed";
    // Up to 50 waits of 100 ms give the system five seconds to delete the replacement.
    for (int i = 0; i < 50 && testing::NamesIn(scratch.Path()).size() > 1; ++i) Sleep(100);
    EXPECT_EQ(ReadBytes(target), "the old list\r\n");
    EXPECT_EQ(testing::NamesIn(scratch.Path()), std::vector<std::wstring>{L"list.txt"});
}

// A program that holds the file open for writing, as a save does, refuses the save; a save
// under way holds off every other writer, another save included, until its list is whole.
TEST(Save, NoOtherWriterWhileASaveWrites) {
    ScratchFolder scratch;
    const std::wstring target = scratch.File(L"list.txt", "the old list\r\n");
    // This writer shares read and write, yet the save must refuse while it is open.
    HANDLE writer = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ErrorMessageOf([&] { SaveListText(target, "new\r\n"); }), L"Cannot create file " + target);
    CloseHandle(writer);
    EXPECT_EQ(ReadBytes(target), "the old list\r\n");

    // Written in place under Wine: its copy of the old content appears once it holds the
    // file, and takes seconds to reach the disk.
    testing::Overwrite(target, std::string(32u << 20, 'o'));
    // 33554433 bytes is one byte past the 32 MiB already there, so a whole save differs from the
    // old content in both length and byte.
    const PROCESS_INFORMATION save = StartSave(L"save \"" + target + L"\" 33554433 s");
    const DWORD deadline = GetTickCount() + 30000;
    // Spins until the save's copy shows as a second name in the folder, or 30 seconds pass.
    while (testing::NamesIn(scratch.Path()).size() == 1 && GetTickCount() < deadline) {
    }
    ASSERT_EQ(WaitForSingleObject(save.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the save ended too soon";
    writer = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
    // The error is read at once, before any other call can change it.
    const DWORD error = GetLastError();
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE) << "another writer opened the file during the save";
    if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // A second save made while the first is under way is refused as well.
    EXPECT_EQ(ErrorMessageOf([&] { SaveListText(target, "second save\r\n"); }), L"Cannot create file " + target);
    EXPECT_EQ(ExitCodeOf(save), 0u);
    const std::string content = ReadBytes(target);
    // Comparing as a bool keeps a failure from printing 32 MiB of text; the message gives only the
    // length.
    EXPECT_TRUE(content == std::string(33554433, 's')) << content.size() << " bytes, not the save's whole list";
}

// Two saves of lists of different lengths started together: whatever their order, the
// file holds one whole list, of a save that reported it written; a save that found the
// file held was refused.
TEST(Save, TwoSavesOfOneFileNeverMix) {
    ScratchFolder scratch;
    const std::wstring target = scratch.File(L"list.txt", "the old list\r\n");
    // Lists of 6 MiB and 1 MiB, so any mix of the two differs from both in length or bytes.
    const std::size_t longer = 6u << 20, shorter = 1u << 20;
    int bothWritten = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::wstring event = L"quorvel-two-saves-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                   std::to_wstring(round);
        // Manual reset and unset at first, named per process and round so no two rounds share an
        // event; both helpers wait on it.
        HANDLE start = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        const PROCESS_INFORMATION a =
            StartSave(L"save \"" + target + L"\" " + std::to_wstring(longer) + L" a " + event);
        const PROCESS_INFORMATION b =
            StartSave(L"save \"" + target + L"\" " + std::to_wstring(shorter) + L" b " + event);
        Sleep(300);  // both waiting
        SetEvent(start);
        // Exit code 0 counts as written and 1 as refused; any other code fails the round.
        const DWORD codeA = ExitCodeOf(a), codeB = ExitCodeOf(b);
        CloseHandle(start);
        ASSERT_TRUE((codeA == 0 || codeA == 1) && (codeB == 0 || codeB == 1)) << codeA << " " << codeB;
        EXPECT_TRUE(codeA == 0 || codeB == 0) << "both refused";
        // Rounds where both saves wrote, one after the other, are only counted and recorded, never
        // required.
        bothWritten += codeA == 0 && codeB == 0;
        const std::string content = ReadBytes(target);
        const bool wholeA = content == std::string(longer, 'a'), wholeB = content == std::string(shorter, 'b');
        EXPECT_TRUE(wholeA || wholeB) << content.size() << " bytes, starting with " << content.substr(0, 1)
                                      << ", not one whole list";
        EXPECT_TRUE((wholeA && codeA == 0) || (wholeB && codeB == 0)) << "the file holds a refused save's list";
        EXPECT_EQ(testing::NamesIn(scratch.Path()), std::vector<std::wstring>{L"list.txt"});
    }
    RecordProperty("rounds where both saves wrote one after the other", bothWritten);
}

TEST(Copy, PutsTheTextAndTheSystemLocaleOnTheClipboard) {
    const std::string text = "\xCF\xE0\xEF\xEA\xE0 \"C:\\\" \xED\xE5\r\n";
    CopyListText(nullptr, text);
    // The clipboard's text block holds the list followed by its NUL.
    EXPECT_EQ(testing::ClipboardBytes(), text + '\0');
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE locale = GetClipboardData(CF_LOCALE);
    ASSERT_NE(locale, nullptr);
    // CF_LOCALE must carry the system default locale, which tells a reader of CF_TEXT which code
    // page its bytes use.
    EXPECT_EQ(*static_cast<LCID*>(GlobalLock(locale)), GetSystemDefaultLCID());
    GlobalUnlock(locale);
    CloseClipboard();
}

TEST(Copy, ClipboardHeldByAnotherProgramKeepsItsContent) {
    {
        // While another program holds the clipboard, copying fails with this message.
        const testing::HeldClipboard held;
        EXPECT_EQ(ErrorMessageOf([] { CopyListText(nullptr, "mine\r\n"); }), L"Cannot open clipboard");
    }
    // The holder's five bytes, NUL included, are still there once it lets go: the failed copy
    // changed nothing.
    EXPECT_EQ(testing::ClipboardBytes(), std::string("held\0", 5));
}

}  // namespace
}  // namespace quorvel
