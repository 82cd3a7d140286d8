#pragma once
// The program's pictures, loaded once: the button pictures and the glyphs of the drive
// list and the folder view.

#include "listing/drive_list.h"
#include "listing/folder_view.h"
#include "ui/controls/gdi.h"

namespace quorvel {

struct PictureIds;

struct Pictures {
    // The pictures are drawn at 16, 24 and 32 pixels, not stretched; the size nearest to
    // the one wanted is loaded, the smaller of two as near.
    explicit Pictures(int wantedPixels);
    HBITMAP Drive(DriveGlyph glyph) const { return drives[static_cast<int>(glyph)].get(); }
    HBITMAP Folder(FolderGlyph glyph) const { return folders[static_cast<int>(glyph)].get(); }

    Bitmap copy, save, help, close;
    Bitmap drives[5];   // by DriveGlyph
    Bitmap folders[3];  // by FolderGlyph

private:
    explicit Pictures(const PictureIds& ids);
};

}  // namespace quorvel
