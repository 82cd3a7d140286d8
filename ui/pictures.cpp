/*
 * Picks the drawn size nearest to a wanted pixel size and loads that size's button, drive and
 * folder bitmaps into Pictures. The public constructor resolves the size through Nearest and hands
 * the chosen row to the private one, which loads every resource of that row.
 */
#include "ui/pictures.h"

#include <cstdlib>

#include "resources/resource_ids.h"

namespace quorvel {

// The resources of one size's pictures, in the order of the members of Pictures.
struct PictureIds {
    int pixels;
    int copy, save, help, close;
    // The order of each row's drives and folders must follow DriveGlyph and FolderGlyph, since
    // Drive and Folder index by the glyph's value.
    int drives[5];
    int folders[3];
};

namespace {

constexpr PictureIds kDrawnSizes[] = {
    {16, IDB_COPY, IDB_SAVE, IDB_HELP, IDB_CLOSE,
     {IDB_DRIVE_FLOPPY, IDB_DRIVE_FIXED, IDB_DRIVE_NETWORK, IDB_DRIVE_CDROM, IDB_DRIVE_RAM},
     {IDB_FOLDER_OPEN, IDB_FOLDER_CURRENT, IDB_FOLDER_CLOSED}},
    {24, IDB_COPY_24, IDB_SAVE_24, IDB_HELP_24, IDB_CLOSE_24,
     {IDB_DRIVE_FLOPPY_24, IDB_DRIVE_FIXED_24, IDB_DRIVE_NETWORK_24, IDB_DRIVE_CDROM_24, IDB_DRIVE_RAM_24},
     {IDB_FOLDER_OPEN_24, IDB_FOLDER_CURRENT_24, IDB_FOLDER_CLOSED_24}},
    {32, IDB_COPY_32, IDB_SAVE_32, IDB_HELP_32, IDB_CLOSE_32,
     {IDB_DRIVE_FLOPPY_32, IDB_DRIVE_FIXED_32, IDB_DRIVE_NETWORK_32, IDB_DRIVE_CDROM_32, IDB_DRIVE_RAM_32},
     {IDB_FOLDER_OPEN_32, IDB_FOLDER_CURRENT_32, IDB_FOLDER_CLOSED_32}},
};

// Smallest first, so that a tie goes to the smaller size.
const PictureIds& Nearest(int wantedPixels) {
    const PictureIds* nearest = &kDrawnSizes[0];
    // Only a strictly nearer size replaces the one kept: for 20 wanted, 16 and 24 are both 4 away,
    // so 16 stays; 100 gives 32.
    for (const PictureIds& size : kDrawnSizes)
        if (std::abs(size.pixels - wantedPixels) < std::abs(nearest->pixels - wantedPixels)) nearest = &size;
    return *nearest;
}

}  // namespace

Pictures::Pictures(int wantedPixels) : Pictures(Nearest(wantedPixels)) {}

// The members are loaded in the order Pictures declares them, from this row's ids.
Pictures::Pictures(const PictureIds& ids)
    : copy(LoadPicture(ids.copy)),
      save(LoadPicture(ids.save)),
      help(LoadPicture(ids.help)),
      close(LoadPicture(ids.close)),
      drives{LoadPicture(ids.drives[0]), LoadPicture(ids.drives[1]), LoadPicture(ids.drives[2]),
             LoadPicture(ids.drives[3]), LoadPicture(ids.drives[4])},
      folders{LoadPicture(ids.folders[0]), LoadPicture(ids.folders[1]), LoadPicture(ids.folders[2])} {}

}  // namespace quorvel
