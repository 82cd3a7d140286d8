/*
 * Tests how a folder listing is turned into text: the column rule and 64-bit sizes of SizedLine,
 * the total in CountCaption, and the output of ListText. ListText writes a header, then one line
 * per file in sorted order, with control characters replaced. Names pass through
 * SortedNamesBuilder with a fake locale text. The sizes vector given to ListText is indexed in the
 * order the names were added, not in sorted order.
 */
#include "listing/list_text.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"

namespace quorvel {
namespace {

// The program's texts in Windows-1251, spelled out byte by byte.
const std::string kPapka = "\xCF\xE0\xEF\xEA\xE0";                       // Папка
const std::string kSoderzhit = "\xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2";       // содержит
const std::string kFaylaOv = "\xF4\xE0\xE9\xEB\xE0(\xEE\xE2)";           // файла(ов)
const std::string kNeSoderzhitFaylov = "\xED\xE5 " + kSoderzhit + " \xF4\xE0\xE9\xEB\xEE\xE2.";  // не содержит файлов.

// Work that nobody watches.
Progress unwatched;

// Adds the names in the order given, as a scan would meet them, and lets Finish sort them: with
// this locale text, b.txt falls between A.txt and C.txt.
SortedNames Sorted(const std::vector<std::wstring>& names) {
    testing::FakeLocaleText text;
    SortedNamesBuilder builder(text, unwatched);
    for (const std::wstring& name : names) builder.Add(name);
    return builder.Finish();
}

// One row of the column rule: the name's length, the size, the spaces expected between them and
// the length of the whole line.
struct LineCase {
    std::size_t nameLength;
    std::uint64_t size;
    std::size_t spaces;
    std::size_t lineLength;
};

TEST(SizedLine, KeepsTheColumnRule) {
    // The size ends at column 45 when it fits. A 5-character name with size 7 gets 39 spaces
    // (5+39+1=45). A 34-character name with 11 digits fills 45 exactly and gets none. A
    // 45-character name gets no space either, and its line grows to 46.
    const LineCase cases[] = {
        {5, 7, 39, 45},           {5, 123456, 34, 45},     {31, 1234, 10, 45},      {32, 0, 12, 45},
        {32, 12345678901, 2, 45}, {34, 12345678901, 0, 45}, {40, 1234, 1, 45},       {40, 12345, 0, 45},
        {44, 1, 0, 45},           {45, 1, 0, 46},           {50, 1234567, 0, 57},
        // Sizes of 12 and 13 digits after a 32-character name: fewer than two spaces.
        {32, 100000000000, 1, 45}, {32, 1000000000000, 0, 45}, {0, 5, 44, 45},
    };
    for (const LineCase& c : cases) {
        const std::string name(c.nameLength, 'a');
        const std::string digits = std::to_string(c.size);
        const std::string line = SizedLine(name, c.size);
        EXPECT_EQ(line, name + std::string(c.spaces, ' ') + digits)
            << "name " << c.nameLength << ", size " << c.size;
        EXPECT_EQ(line.size(), c.lineLength) << "name " << c.nameLength << ", size " << c.size;
    }
}

// The name always keeps at least 32 columns. After "big", 10 digits get 32 spaces (3+32+10=45),
// but 20 digits get 29 spaces, which fill out the name's 32 columns, so the line runs to 52.
TEST(SizedLine, ShowsTheFull64BitSize) {
    EXPECT_EQ(SizedLine("big", 2147483648ull), "big" + std::string(32, ' ') + "2147483648");
    EXPECT_EQ(SizedLine("big", 4294967296ull), "big" + std::string(32, ' ') + "4294967296");
    EXPECT_EQ(SizedLine("big", 4294967301ull), "big" + std::string(32, ' ') + "4294967301");
    EXPECT_EQ(SizedLine("big", 18446744073709551614ull), "big" + std::string(29, ' ') + "18446744073709551614");
    // An unknown size shows as one "?" in the size column: 4+40+1=45.
    EXPECT_EQ(SizedLine("gone", kUnknownSize), "gone" + std::string(40, ' ') + "?");
}

// The count is written in plain digits with no grouping, and the same suffix follows every count,
// whether zero, one or a million.
TEST(CountCaption, NamesTheCount) {
    const std::string total = "\xC2\xF1\xE5\xE3\xEE ";  // Всего
    EXPECT_EQ(CountCaption(0), total + "0 " + kFaylaOv);
    EXPECT_EQ(CountCaption(1), total + "1 " + kFaylaOv);
    EXPECT_EQ(CountCaption(1000000), total + "1000000 " + kFaylaOv);
}

TEST(ListText, EmptyFolderIsOneLine) {
    EXPECT_EQ(ListText("C:\\Empty", Sorted({}), nullptr, unwatched), kPapka + " \"C:\\Empty\" " + kNeSoderzhitFaylov + "\r\n");
    const std::vector<std::uint64_t> none;
    EXPECT_EQ(ListText("C:\\", Sorted({}), &none, unwatched), kPapka + " \"C:\\\" " + kNeSoderzhitFaylov + "\r\n");
}

// The header gives the count and ends in a colon. Each name then follows on its own line ending in
// CRLF, with nothing after the last one.
TEST(ListText, HeaderThenOneLinePerFileInOrder) {
    const SortedNames names = Sorted({L"b.txt", L"A.txt", L"C.txt"});
    const std::string header = kPapka + " \"C:\\Docs\" " + kSoderzhit + " 3 " + kFaylaOv + ":\r\n";
    EXPECT_EQ(ListText("C:\\Docs", names, nullptr, unwatched), header + "A.txt\r\nb.txt\r\nC.txt\r\n");

    // Sizes go by the scan's order: b.txt was met first.
    const std::vector<std::uint64_t> sizes{10, 2000, kUnknownSize};
    EXPECT_EQ(ListText("C:\\Docs", names, &sizes, unwatched),
              header + SizedLine("A.txt", 2000) + "\r\n" + SizedLine("b.txt", 10) + "\r\n" +
                  SizedLine("C.txt", kUnknownSize) + "\r\n");
}

// The folder's bytes go into the header exactly as given, including bytes above 0x7f and brackets.
TEST(ListText, OneFileAndTheFolderBytesAsGiven) {
    const std::string folder = "C:\\\xCF\xE0\xEF\xEA\xE0 [Old]";
    const std::string text = ListText(folder, Sorted({L"README"}), nullptr, unwatched);
    EXPECT_EQ(text, kPapka + " \"" + folder + "\" " + kSoderzhit + " 1 " + kFaylaOv + ":\r\nREADME\r\n");
}

// Each character below 0x20 becomes one "?", so a name holding CR LF still makes one line. DEL
// (0x7f) stays as it is, and a character outside ASCII becomes one byte rather than a "?".
TEST(ListText, ControlCharactersShowAsQuestionMarksSoThatEachFileIsOneLine) {
    const struct {
        std::wstring name;
        std::string shown;
    } cases[] = {
        {L"two\r\nlines.txt", "two??lines.txt"},
        {L"cr\r.txt", "cr?.txt"},
        {L"lf\n.txt", "lf?.txt"},
        {L"\ttab first.txt", "?tab first.txt"},
        {L"bell\x07 soh\x01 us\x1f.txt", "bell? soh? us?.txt"},
        {L"\x0416 and del\x7f stay.txt", "\xC6 and del\x7f stay.txt"},
    };
    const std::string header = kPapka + " \"C:\\Docs\" " + kSoderzhit + " 1 " + kFaylaOv + ":\r\n";
    const std::vector<std::uint64_t> size{1234};
    for (const auto& c : cases) {
        const SortedNames names = Sorted({c.name});
        EXPECT_EQ(ListText("C:\\Docs", names, nullptr, unwatched), header + c.shown + "\r\n") << c.shown;
        // The size column stays where it was: each control character takes the place of one "?".
        EXPECT_EQ(ListText("C:\\Docs", names, &size, unwatched), header + SizedLine(c.shown, 1234) + "\r\n") << c.shown;
    }
}

// The folder path gets the same replacement, in both the counted form of the header and the
// no-files form.
TEST(ListText, ControlCharactersInTheFolderPathShowAsQuestionMarks) {
    const std::string folder = "C:\\new\r\nline\ttab";
    const std::string shown = "C:\\new??line?tab";
    EXPECT_EQ(ListText(folder, Sorted({L"a.txt"}), nullptr, unwatched),
              kPapka + " \"" + shown + "\" " + kSoderzhit + " 1 " + kFaylaOv + ":\r\na.txt\r\n");
    EXPECT_EQ(ListText(folder, Sorted({}), nullptr, unwatched), kPapka + " \"" + shown + "\" " + kNeSoderzhitFaylov + "\r\n");
}

}  // namespace
}  // namespace quorvel
