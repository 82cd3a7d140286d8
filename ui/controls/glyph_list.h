#pragma once
// An owner-drawn list whose entries each show a glyph and a text, in the window's colour:
// the drive list and the folder view. A selected entry is marked on its whole row, or, as
// a folder view marks it, on its text only.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ui/controls/control.h"

namespace quorvel {

class GlyphList : public Control {
public:
    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    enum class Mark { Row, Text };
    // The list's own messages, those of a combo box or of a list box.
    struct Messages {
        UINT reset, add, select;
    };
    struct Item {
        HBITMAP glyph;
        int left;  // where the glyph begins, from the row's left
        const std::wstring& text;
    };

    GlyphList(Messages messages, Mark mark) : messages_(messages), mark_(mark) {}
    // The room between a glyph and its text, scaled with the window.
    void SetGap(int gap) { gap_ = gap; }
    // Puts in the entries' texts, drawn as ItemAt tells, and marks the selected one.
    void Fill(std::size_t count, const std::function<const std::wstring&(std::size_t)>& textOf,
              std::optional<std::size_t> selected);
    void Select(std::optional<std::size_t> index);

    virtual std::optional<Item> ItemAt(std::size_t index) const = 0;
    // A notification of the list itself, by its code; true when it was handled.
    virtual bool Notified(WORD code) = 0;

private:
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    Messages messages_;
    Mark mark_;
    int gap_ = 0;
};

}  // namespace quorvel
