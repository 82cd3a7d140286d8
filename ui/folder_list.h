#pragma once
// The folder view as the user sees it: the levels of the listed folder's path and its
// subfolders, each with its glyph, one indent step further per level, in the window's
// colour. A double click or Enter on an entry tells OnOpen.

#include <functional>

#include "listing/folder_view.h"
#include "ui/controls/glyph_list.h"
#include "ui/controls/layout.h"
#include "ui/pictures.h"

namespace quorvel {

class FolderList : public GlyphList {
public:
    FolderList() : GlyphList({LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL}, Mark::Text) {}
    void Create(HWND parent, int id, Bounds bounds, const Layout& layout, const Pictures& pictures);
    // Shows the folder view's entries, building them, and follows them from now on.
    void Show(FolderView& folders);

    std::function<void()> OnOpen;

private:
    static LRESULT CALLBACK OpenOnEnter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR);
    void ShowEntries();
    std::optional<Item> ItemAt(std::size_t index) const override;
    bool Notified(WORD code) override;

    FolderView* folders_ = nullptr;
    const Pictures* pictures_ = nullptr;
    int indentStep_ = 0;
};

}  // namespace quorvel
