#pragma once
// The read-only panel that shows the list: plain text in one fixed-width font, in the
// window's colour, never wrapped, with scroll bars only while the text needs them. It
// keeps no copy of the list: it takes the line starts of the text the window keeps, found
// beforehand, and draws only the lines in view, so a list of a million lines shows, scrolls and goes away
// as quickly as one of ten. A caret and a selection work as in any read-only text field;
// Ctrl+C copies the selection, Ctrl+A selects the whole text where the view is, and the
// context menu offers both. It answers WM_GETTEXT, WM_GETTEXTLENGTH and the messages of
// a read-only multi-line edit control as that control answers them, for screen readers,
// scripts and tests (ui/text_view/list_panel_edit.cpp), and speaks to accessibility
// clients as a read-only text (ui/text_view/list_panel_accessible.h).

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/controls/window.h"
#include "ui/text_view/list_panel_accessible.h"
#include "ui/text_view/text_caret.h"
#include "ui/text_view/text_grid.h"
#include "ui/text_view/text_lines.h"

namespace quorvel {

class ListPanel : public Window {
public:
    // Where the reader is in the text shown: the first line and column in view, and the caret.
    struct Place {
        std::size_t firstLine = 0, firstColumn = 0;
        TextPoint caret;
    };

    // inset: the room between the panel's edge and its text, in pixels; name: the text of
    // its label, which accessibility clients read as its name.
    void Create(HWND parent, int id, Bounds bounds, HFONT font, int inset, const std::wstring& name);
    Place CurrentPlace() const { return {firstLine_, firstColumn_, caret_.Caret()}; }
    // Shows the text from its top, or at a place taken earlier with CurrentPlace (the list
    // of the same folder made again), each part clamped to the new text; either way without
    // a selection. lines: found by TextLines::Reset of this same text, on any thread; the
    // panel itself reads no more of the text than the lines it draws. The caller keeps the
    // text unchanged while it is shown.
    void SetListText(std::string_view text, TextLines lines, const std::optional<Place>& place = std::nullopt);
    // A line shown in the text's place while the panel waits for its text, such as how far
    // the work on it got; not part of the text. Empty: none.
    void SetProgressLine(std::wstring line);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The handlers of one concern each: an answer for a message of theirs, else nothing.
    using Answer = std::optional<LRESULT>;
    Answer OnPaintAndSize(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnFocus(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnKeys(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnScrolling(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnClipboard(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnAccessibility(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnEditQueries(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnEditActions(UINT message, WPARAM wParam, LPARAM lParam);

    static int CaretWidth();
    void Paint(HDC dc, SIZE client) const;
    void PaintLine(HDC dc, std::size_t line, int y, std::size_t columns, bool showSelection) const;
    TextGrid Grid() const;
    std::size_t Rows() const;
    std::size_t Columns() const;
    std::size_t CaretPlaces() const;
    // Sets the scroll bars to the text without drawing them: the caller draws.
    void UpdateScrollBars();
    // Clamps the view to the text and sets the bars' positions; true when it moved.
    // lastColumn: the last first column allowed; by default the one that shows the end of
    // the longest line and a caret after it at the right edge.
    bool MoveView(std::size_t firstLine, std::size_t firstColumn, bool drawBars,
                  std::optional<std::size_t> lastColumn = std::nullopt);
    void ScrollTo(std::size_t firstLine, std::size_t firstColumn, std::optional<std::size_t> lastColumn = std::nullopt);
    void Scroll(int bar, WORD request);
    void ScrollByWheel(int delta, bool sideways);
    // After the caret moved: the view follows it unless told to stay where it is.
    void CaretMoved(bool viewFollows = true);
    void PlaceCaret() const;
    bool OnKey(WPARAM key);
    void OnButtonDown(LPARAM at, bool extend);
    void ExtendToPointer();
    void SelectAll();
    void CopySelection() const;
    // screen: where the menu was asked for, or -1 for the keyboard's menu, which opens at
    // the caret; false when the point is not the panel's to answer.
    bool ShowContextMenu(LPARAM screen);
    std::wstring CaretLine() const;
    std::wstring AccessibleValue() const;
    LRESULT GetText(std::size_t room, wchar_t* out) const;

    // The edit control's answers, with its arguments as it takes them (ui/text_view/list_panel_edit.cpp).
    long long EditLineFromChar(long long index) const;
    long long EditLineIndex(long long line) const;
    long long EditLineLength(long long index) const;
    LRESULT EditGetLine(long long line, wchar_t* out) const;
    LRESULT EditPosFromChar(std::size_t index) const;
    LRESULT EditCharFromPos(int x, int y) const;
    RECT EditRect() const;
    std::pair<long long, long long> EditSelectionEnds() const;
    void EditSetSelection(UINT anchor, UINT caret);
    void EditScrollCaret();
    LRESULT EditScroll(WPARAM action);
    void EditLineScroll(long long columns, long long lines);

    HFONT font_ = nullptr;
    std::wstring progressLine_;
    int inset_ = 0;
    int cellWidth_ = 1, lineHeight_ = 1;
    LinedText shown_;
    TextCaret caret_{shown_};
    std::size_t firstLine_ = 0, firstColumn_ = 0;
    bool focused_ = false;
    bool selecting_ = false;  // the left button is held since it went down in the panel
    bool updatingBars_ = false;
    int wheelRest_ = 0, sidewaysWheelRest_ = 0;  // wheel turns too small to scroll yet
    // Last, so that it goes first: clients are cut off before the text goes.
    std::optional<PanelAccessibility> accessibility_;
};

}  // namespace quorvel
