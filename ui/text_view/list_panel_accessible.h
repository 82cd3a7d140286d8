#pragma once
// What the list panel tells accessibility clients, screen readers among them. Asked through
// WM_GETOBJECT for its client area it gives an object of its own: a read-only text named
// by its label, whose value is the line at the caret, or how far the work on a list got
// while one is made. It tells them when the caret moves, when the selection changes, and
// when the value changes with the caret's line, a new text or the work's progress, so that
// they follow the caret line by line and hear a list being made.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace quorvel {

class PanelObject;

class PanelAccessibility {
public:
    using Selection = std::pair<std::size_t, std::size_t>;

    // name: the panel's label; value: the panel's value, asked for at each question.
    PanelAccessibility(HWND panel, std::wstring name, std::function<std::wstring()> value);
    // Clients that still hold the object are cut off from it: the panel is going.
    ~PanelAccessibility();
    PanelAccessibility(const PanelAccessibility&) = delete;
    PanelAccessibility& operator=(const PanelAccessibility&) = delete;

    // The answer to WM_GETOBJECT: for the client area the panel's object, made at the first
    // question; 0 for any other object, which the system answers for.
    LRESULT Answer(WPARAM flags, LPARAM objectId);
    // The caret moved to that line, the selection is that one.
    void CaretMoved(std::size_t line, Selection selection);
    // The text changed; the caret is on that line of the new one, with that selection.
    // told: the change shows in the value (no progress line stands in its place).
    void TextChanged(std::size_t line, Selection selection, bool told = true);
    // The progress line changed, or went (ended): told at most once a second while it
    // changes, at once when it goes.
    void ProgressChanged(bool ended);

private:
    HWND panel_;
    std::wstring name_;
    std::function<std::wstring()> value_;
    PanelObject* object_ = nullptr;
    // What clients last heard of.
    std::size_t line_ = 0;
    Selection selection_{0, 0};
    ULONGLONG progressTold_ = 0;  // when, in milliseconds since the system started; 0: not yet
};

}  // namespace quorvel
