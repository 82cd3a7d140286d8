#include "ui/drive_combo.h"

#include <algorithm>

#include "ui/controls/gdi.h"

namespace quorvel {
namespace {
constexpr int kDroppedHeight = 200;  // room for the opened list
// A first guess at the room the closed box's edges take; the box is measured after.
constexpr int kBoxEdges = 6;
}  // namespace

void DriveCombo::Create(HWND parent, int id, Bounds bounds, HFONT font, const Layout& layout, const Pictures& pictures) {
    pictures_ = &pictures;
    glyphIndent_ = layout(2);
    SetGap(layout(4));
    const int closedHeight = bounds.height;
    bounds.height += layout(kDroppedHeight);
    CreateHandle(L"COMBOBOX", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                 0, L"", parent, bounds, id);
    SetFont(font);  // first: a new font sizes the field anew
    // The closed box takes the laid-out height: its field is that less the box's own edges,
    // whose size depends on the system's look, so it is measured.
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), closedHeight - kBoxEdges);
    RECT box;
    GetWindowRect(Handle(), &box);
    if (const int excess = (box.bottom - box.top) - closedHeight)
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), closedHeight - kBoxEdges - excess);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0,
                 std::max<LONG>(layout(16), PictureSize(pictures.Drive(DriveGlyph::Fixed)).cy));
}

void DriveCombo::Show(DriveList& drives) {
    drives_ = &drives;
    drives.Build();
    Fill(drives.Entries().size(), [&](std::size_t i) -> const std::wstring& { return drives.Entries()[i].text; },
         drives.SelectedIndex());
    drives.OnSelectionChanged = [this] { Select(drives_->SelectedIndex()); };
}

std::optional<GlyphList::Item> DriveCombo::ItemAt(std::size_t index) const {
    if (!drives_ || index >= drives_->Entries().size()) return std::nullopt;
    const DriveEntry& entry = drives_->Entries()[index];
    return Item{pictures_->Drive(entry.glyph), glyphIndent_, entry.text};
}

bool DriveCombo::Notified(WORD code) {
    if (code != CBN_SELCHANGE || !drives_) return false;
    const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    if (index >= 0 && OnChoose) OnChoose(drives_->Entries()[index].text[0]);
    return true;
}

}  // namespace quorvel
