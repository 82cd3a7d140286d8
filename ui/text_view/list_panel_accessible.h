#pragma once
// What the list panel tells accessibility clients, screen readers among them. Asked through
// WM_GETOBJECT for its client area it gives an object of its own: a read-only text named
// by its label, whose value is the line at the caret. It tells them when the caret moves,
// and when the value changes with its line, so that they follow the caret line by line.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace quorvel {

class PanelObject;

class PanelAccessibility {
public:
    // name: the panel's label; caretLine: the line at the caret, asked for at each question.
    PanelAccessibility(HWND panel, std::wstring name, std::function<std::wstring()> caretLine);
    // Clients that still hold the object are cut off from it: the panel is going.
    ~PanelAccessibility();
    PanelAccessibility(const PanelAccessibility&) = delete;
    PanelAccessibility& operator=(const PanelAccessibility&) = delete;

    // The answer to WM_GETOBJECT: for the client area the panel's object, made at the first
    // question; 0 for any other object, which the system answers for.
    LRESULT Answer(WPARAM flags, LPARAM objectId);
    // The caret moved to that line.
    void CaretMoved(std::size_t line);
    // The text changed; the caret is on that line of the new one.
    void TextChanged(std::size_t line);

private:
    HWND panel_;
    std::wstring name_;
    std::function<std::wstring()> caretLine_;
    PanelObject* object_ = nullptr;
    std::size_t line_ = 0;  // the caret's line as clients last heard of it
};

}  // namespace quorvel
