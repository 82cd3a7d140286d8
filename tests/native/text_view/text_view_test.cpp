// The list panel's logic: where lines begin, how the caret moves and selects, and which
// place a point of the panel stands for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text_view/text_caret.h"
#include "ui/text_view/text_grid.h"
#include "ui/text_view/text_lines.h"

namespace quorvel {
namespace {

std::vector<std::string> LinesOf(const LinedText& text) {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < text.lines.Count(); ++i) all.emplace_back(text.Line(i));
    return all;
}

TEST(TextLines, CountsLinesAsAnEditControlDoes) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
        std::size_t longest;
    } cases[] = {
        {"", {""}, 0},
        {"one", {"one"}, 3},
        {"one\r\n", {"one", ""}, 3},
        {"one\r\ntwo lines\r\n\r\nx\r\n", {"one", "two lines", "", "x", ""}, 9},
        {"lf\nonly\n", {"lf", "only", ""}, 4},
        {"cr\rinside\r\n", {"cr\rinside", ""}, 9},
    };
    for (const auto& c : cases) {
        LinedText text{c.text, {}};
        text.lines.Reset(c.text);
        EXPECT_EQ(LinesOf(text), c.lines) << c.text;
        EXPECT_EQ(text.lines.Longest(), c.longest) << c.text;
        EXPECT_EQ(text.lines.TextSize(), c.text.size());
    }
}

TEST(TextLines, FindsTheLineOfEveryOffset) {
    const std::string text = "ab\r\n\r\ncde\r\n";
    TextLines lines;
    lines.Reset(text);
    const std::size_t expected[] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3};
    for (std::size_t offset = 0; offset <= text.size(); ++offset) EXPECT_EQ(lines.LineOf(offset), expected[offset]) << offset;
    EXPECT_EQ(lines.Start(2), 6u);
}

// Lines found on one thread are shown on another, after the text was moved into the
// window's keeping: they hold no pointer into the text, and a short text that a move
// copies to another place is read right from there.
TEST(TextLines, StayRightForTheTextMovedAndForThemselvesMoved) {
    for (const std::string made : {std::string("ab\r\nc"), std::string(300, 'x') + "\r\n\r\nlast"}) {
        std::string text = made;
        TextLines found;
        found.Reset(text);
        std::string kept = std::move(text);
        text.assign(made.size(), '?');  // what the old place holds now
        LinedText shown{kept, std::move(found)};
        TextLines expected;
        expected.Reset(made);
        ASSERT_EQ(shown.lines.Count(), expected.Count());
        for (std::size_t line = 0; line < expected.Count(); ++line)
            EXPECT_EQ(shown.Line(line), std::string_view(made).substr(expected.Start(line), expected.Length(line)));
        EXPECT_EQ(shown.lines.Longest(), made.size() > 10 ? 300u : 2u);
    }
}

class CaretTest : public ::testing::Test {
protected:
    void SetUp() override {
        shown.text = text;
        shown.lines.Reset(text);
    }
    std::string Selected() const {
        const auto [first, end] = caret.Selection();
        return text.substr(first, end - first);
    }

    const std::string text = "Folder \"C:\\x\"\r\nab  cd\r\n\r\nlonger line here\r\n";
    LinedText shown;
    const TextLines& lines = shown.lines;
    TextCaret caret{shown};
};

TEST_F(CaretTest, MovesByCharactersAcrossLineEnds) {
    caret.MoveTo({1, 6}, false);  // after "cd"
    caret.Right(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{2, 0}));
    caret.Left(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 6}));
    caret.MoveTo({0, 0}, false);
    caret.Left(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{0, 0})) << "nothing before the text";
    caret.TextEnd(false);
    EXPECT_EQ(caret.Caret(), (TextPoint{4, 0}));
    caret.Right(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{4, 0})) << "nothing after it";
}

TEST_F(CaretTest, UpAndDownKeepTheColumnThroughShorterLines) {
    caret.MoveTo({3, 10}, false);
    caret.Up(1, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{2, 0}));
    caret.Up(1, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 6}));
    caret.Up(5, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{0, 10}));
    caret.Down(3, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{3, 10}));
    caret.Down(100, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{4, 0}));
}

TEST_F(CaretTest, ShiftSelectsAndAPlainMoveCollapses) {
    caret.MoveTo({1, 0}, false);
    caret.LineEnd(true);
    caret.Down(1, true);
    EXPECT_EQ(Selected(), "ab  cd\r\n");
    caret.Right(true, false);
    EXPECT_EQ(Selected(), "ab  cd\r\n\r\n");
    caret.Left(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 0})) << "to the selection's start";
    EXPECT_FALSE(caret.HasSelection());
    caret.MoveTo({3, 2}, false);
    caret.LineStart(true);
    EXPECT_EQ(Selected(), "lo");
    caret.Right(false, false);
    EXPECT_EQ(caret.Caret(), (TextPoint{3, 2})) << "to the selection's end";
    caret.TextStart(true);
    EXPECT_EQ(Selected(), text.substr(0, lines.Start(3) + 2));
    caret.SelectAll();
    EXPECT_EQ(Selected(), text);
    EXPECT_EQ(caret.Caret(), (TextPoint{4, 0})) << "the caret at the selection's end";
}

TEST_F(CaretTest, WordsAreRunsBetweenBlanks) {
    caret.MoveTo({1, 0}, false);
    caret.Right(false, true);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 4}));
    caret.Right(true, true);
    EXPECT_EQ(Selected(), "cd");
    caret.Left(false, true);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 4}));
    caret.Left(false, true);
    EXPECT_EQ(caret.Caret(), (TextPoint{1, 0}));

    const struct {
        TextPoint at;
        std::string word;
    } clicks[] = {
        {{0, 9}, "\"C:\\x\""}, {{1, 0}, "ab"}, {{1, 2}, "  "}, {{1, 3}, "  "}, {{1, 40}, "cd"}, {{2, 0}, ""},
    };
    for (const auto& click : clicks) {
        caret.SelectWordAt(click.at);
        EXPECT_EQ(Selected(), click.word) << click.at.line << ":" << click.at.column;
    }
}

TEST_F(CaretTest, SelectsByOffsetsAsAnEditControlTakesThem) {
    caret.Select(lines.Start(1) + 2, 3);
    EXPECT_EQ(Selected(), "der \"C:\\x\"\r\nab");
    EXPECT_EQ(caret.Caret(), (TextPoint{0, 3}));
    caret.Select(lines.Start(1) - 1, text.size() + 50);  // from inside a line end, past the end
    EXPECT_EQ(caret.Anchor(), (TextPoint{0, 13}));
    EXPECT_EQ(caret.Caret(), (TextPoint{4, 0}));
}

TEST(TextGrid, PointsMapToTheNearestCaretPlace) {
    TextLines lines;
    lines.Reset("0123456789\r\nab\r\nlast");
    const TextGrid grid{2, 1, 8, 16, 1, 3};  // in view from line 1, column 3
    const struct {
        int x, y;
        TextPoint point;
    } cases[] = {
        {2, 1, {1, 2}},      // the top left: line 1, column 3, clamped to "ab"
        {2, -5, {0, 3}},     // above the view: the line before
        {2 + 8 * 2 + 3, -20, {0, 5}},  // in the first half of a cell: before it
        {2 + 8 * 2 + 4, -20, {0, 6}},  // from its middle: after it
        {-300, -20, {0, 0}},           // far left
        {900, 1 + 16 * 2, {2, 4}},     // past the end of the last line
        {10, 1 + 16 * 40, {2, 4}},     // below the text
    };
    for (const auto& c : cases) EXPECT_EQ(grid.PointAt(c.x, c.y, lines), c.point) << c.x << "," << c.y;
    EXPECT_EQ(grid.X(3), 2);
    EXPECT_EQ(grid.Y(2), 17);
}

// The view moves only for a caret out of view, and then the least. The panel at 96 dpi:
// cells 8 pixels wide from 1 pixel in, 366 pixels of client area beside the vertical bar.
TEST(TextGrid, ScrollsOnlyToBringTheCaretIntoView) {
    const TextGrid grid{1, 1, 8, 13, 10, 0};  // in view from line 10
    const struct {
        int width, caretWidth;
        std::size_t places;
    } widths[] = {
        {366, 1, 46},  // 45 characters and the caret after them
        {366, 2, 46},
        {362, 1, 46},  // the caret after column 45 just fits
        {361, 1, 45},  // it does not
        {4, 2, 1},     // narrower than a cell: still one place
        {0, 1, 1},
    };
    for (const auto& w : widths) EXPECT_EQ(grid.CaretPlaces(w.width, w.caretWidth), w.places) << w.width << "/" << w.caretWidth;

    const std::size_t rows = 5, places = 46;
    const struct {
        std::size_t firstColumn;
        TextPoint caret, first;
    } cases[] = {
        {0, {12, 45}, {10, 0}},  // at the end of a 45-character line: nothing moves
        {0, {14, 0}, {10, 0}},   // on the last whole line
        {0, {12, 46}, {10, 1}},  // one place past the right edge: one column
        {0, {12, 60}, {10, 15}},
        {0, {9, 3}, {9, 0}},     // the line above the view
        {0, {15, 3}, {11, 0}},   // the line under it, seen in part
        {0, {40, 0}, {36, 0}},
        {5, {12, 2}, {10, 2}},   // left of the view
        {5, {12, 50}, {10, 5}},  // the last place in view
        {5, {12, 51}, {10, 6}},
    };
    for (const auto& c : cases) {
        TextGrid view = grid;
        view.firstColumn = c.firstColumn;
        EXPECT_EQ(view.FirstToShow(c.caret, rows, places), c.first)
            << "from column " << c.firstColumn << ", caret " << c.caret.line << ":" << c.caret.column;
    }
}

}  // namespace
}  // namespace quorvel
