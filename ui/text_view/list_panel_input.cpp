// The list panel's keys, mouse, focus, clipboard and menu.

#include <windowsx.h>

#include <algorithm>

#include "platform/list_output.h"
#include "ui/text_view/list_panel.h"
#include "ui/text_view/list_panel_menu.h"

namespace quorvel {
namespace {

// Checked in WM_TIMER, so other timer IDs fall through to default handling.
constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT kAutoScrollInterval = 50;  // milliseconds, while a selection is dragged past the edge

// GetKeyState sets the high bit while the key is down, which makes the SHORT negative.
bool KeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace

ListPanel::Answer ListPanel::OnFocus(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETCURSOR:
            // Outside the client area, such as over the scroll bars, the default handler picks the
            // pointer.
            if (LOWORD(lParam) != HTCLIENT) return std::nullopt;
            if (!ParentSetsPointer(wParam, lParam)) SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
            return TRUE;
        case WM_SETFOCUS:
            focused_ = true;
            // A new caret starts hidden, so it is placed before ShowCaret; it exists only while
            // focused and is destroyed on WM_KILLFOCUS.
            CreateCaret(Handle(), nullptr, CaretWidth(), lineHeight_);
            PlaceCaret();
            ShowCaret(Handle());
            // Repaints the whole panel because focused_ has just changed.
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            focused_ = false;
            DestroyCaret();
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        default: return std::nullopt;
    }
}

ListPanel::Answer ListPanel::OnKeys(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;  // Tab moves on
        case WM_KEYDOWN:
            // Keys OnKey does not use go on to default handling.
            if (OnKey(wParam)) return 0;
            return std::nullopt;
        case WM_CHAR: return 0;  // read-only
        default: return std::nullopt;
    }
}

bool ListPanel::OnKey(WPARAM key) {
    // Modifier state is read as of this message, not as of now.
    const bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
    switch (key) {
        case VK_LEFT: caret_.Left(shift, control); break;
        case VK_RIGHT: caret_.Right(shift, control); break;
        case VK_UP: caret_.Up(1, shift); break;
        case VK_DOWN: caret_.Down(1, shift); break;
        case VK_PRIOR:
            ScrollTo(Moved(firstLine_, -static_cast<long long>(Rows())), firstColumn_);
            caret_.Up(Rows(), shift);
            break;
        case VK_NEXT:
            ScrollTo(firstLine_ + Rows(), firstColumn_);
            caret_.Down(Rows(), shift);
            break;
        case VK_HOME: control ? caret_.TextStart(shift) : caret_.LineStart(shift); break;
        case VK_END: control ? caret_.TextEnd(shift) : caret_.LineEnd(shift); break;
        case 'A':
            // Plain A and C are not commands here; returning before CaretMoved leaves selecting
            // and copying to do their own updates.
            if (!control) return false;
            SelectAll();
            return true;
        case 'C':
        case VK_INSERT:
            if (!control) return false;
            CopySelection();
            return true;
        default: return false;
    }
    // Only caret moves reach this point; unlike SelectAll, they do not pass false, which would
    // keep the view still.
    CaretMoved();
    return true;
}

ListPanel::Answer ListPanel::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // With Shift held, the click extends from the current anchor.
        case WM_LBUTTONDOWN: OnButtonDown(lParam, (wParam & MK_SHIFT) != 0); return 0;
        case WM_LBUTTONDBLCLK:
            SetFocus(Handle());
            caret_.SelectWordAt(Grid().PointAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), shown_.lines));
            CaretMoved();
            return 0;
        case WM_MOUSEMOVE:
            if (selecting_) ExtendToPointer();
            return 0;
        case WM_TIMER:
            if (wParam != kAutoScrollTimer) return std::nullopt;
            // The timer keeps extending while the pointer rests past the edge, so the view keeps
            // scrolling without mouse moves.
            if (selecting_) ExtendToPointer();
            return 0;
        case WM_LBUTTONUP:
            // Releasing capture sends WM_CAPTURECHANGED, which ends the drag. The same happens
            // when another window takes the capture.
            if (selecting_) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            selecting_ = false;
            KillTimer(Handle(), kAutoScrollTimer);
            return 0;
        case WM_CONTEXTMENU:
            if (ShowContextMenu(lParam)) return 0;
            return std::nullopt;
        default: return std::nullopt;
    }
}

void ListPanel::OnButtonDown(LPARAM at, bool extend) {
    SetFocus(Handle());
    // Capture brings moves from outside the panel, and the timer repeats every 50 ms until the
    // capture ends.
    SetCapture(Handle());
    selecting_ = true;
    caret_.MoveTo(Grid().PointAt(GET_X_LPARAM(at), GET_Y_LPARAM(at), shown_.lines), extend);
    CaretMoved();
    SetTimer(Handle(), kAutoScrollTimer, kAutoScrollInterval, nullptr);
}

// While the button is held the selection follows the pointer, inside the panel or past
// its edge, where the view scrolls toward it.
void ListPanel::ExtendToPointer() {
    POINT pointer;
    // The pointer is read now because WM_TIMER carries no position.
    GetCursorPos(&pointer);
    ScreenToClient(Handle(), &pointer);
    // PointAt clamps only to the text, so a point past the edge gives a line or column outside the
    // view.
    caret_.MoveTo(Grid().PointAt(pointer.x, pointer.y, shown_.lines), true);
    CaretMoved();
}

// The caret goes to the end of the text, out of view maybe: the view stays where the user reads.
void ListPanel::SelectAll() {
    caret_.SelectAll();
    CaretMoved(false);
}

ListPanel::Answer ListPanel::OnClipboard(UINT message, WPARAM, LPARAM) {
    if (message != WM_COPY) return std::nullopt;
    CopySelection();
    return 0;
}

void ListPanel::CopySelection() const {
    const auto [first, end] = caret_.Selection();
    // An empty selection leaves the clipboard as it was.
    if (first == end) return;
    // Selection offsets are byte offsets of shown_.text, so the copy includes any line ends it
    // spans.
    CopyListText(Handle(), shown_.text.substr(first, end - first));
}

bool ListPanel::ShowContextMenu(LPARAM screen) {
    RECT client;
    GetClientRect(Handle(), &client);
    POINT at{GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
    // An lParam of -1 means the menu came from the keyboard, so there is no pointer position.
    if (screen == -1) {
        // Under the caret's cell, kept inside the panel when the caret is out of view.
        const TextGrid grid = Grid();
        const TextPoint caret = caret_.Caret();
        // The menu goes one row below the caret's top, clamped to the client rectangle.
        at = {std::clamp<int>(grid.X(caret.column), 0, client.right),
              std::clamp<int>(grid.Y(caret.line) + lineHeight_, 0, client.bottom)};
        ClientToScreen(Handle(), &at);
    } else {
        // Over a scroll bar the system offers the bar's own menu.
        POINT inside = at;
        ScreenToClient(Handle(), &inside);
        // Returning false leads to std::nullopt, so default handling can offer the scroll bar's
        // menu.
        if (!PtInRect(&client, inside)) return false;
    }
    SetFocus(Handle());  // the selection shows while the menu is open
    // The call returns only after the menu has closed.
    switch (ChoosePanelCommand(Handle(), at, caret_.HasSelection())) {
        case PanelCommand::Copy: CopySelection(); break;
        case PanelCommand::SelectAll: SelectAll(); break;
        case PanelCommand::None: break;
    }
    return true;
}

}  // namespace quorvel
