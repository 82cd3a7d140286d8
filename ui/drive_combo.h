#pragma once
// The drive list as the user sees it: a drop-down list of the drives, each with its
// glyph, in the window's colour. Choosing an entry, by a click or an arrow key, tells
// OnChoose its drive letter.

#include <functional>

#include "listing/drive_list.h"
#include "ui/controls/glyph_list.h"
#include "ui/controls/layout.h"
#include "ui/pictures.h"

namespace quorvel {

class DriveCombo : public GlyphList {
public:
    DriveCombo() : GlyphList({CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL}, Mark::Row) {}
    void Create(HWND parent, int id, Bounds bounds, HFONT font, const Layout& layout, const Pictures& pictures);
    // Shows the drive list's entries, building them, and follows its selection from now on.
    void Show(DriveList& drives);

    std::function<void(wchar_t letter)> OnChoose;

private:
    std::optional<Item> ItemAt(std::size_t index) const override;
    bool Notified(WORD code) override;

    DriveList* drives_ = nullptr;
    const Pictures* pictures_ = nullptr;
    int glyphIndent_ = 0;
};

}  // namespace quorvel
