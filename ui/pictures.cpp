#include "ui/pictures.h"

#include "resources/resource_ids.h"

namespace quorvel {

Pictures::Pictures()
    : copy(LoadPicture(IDB_COPY)),
      save(LoadPicture(IDB_SAVE)),
      help(LoadPicture(IDB_HELP)),
      close(LoadPicture(IDB_CLOSE)),
      drives{LoadPicture(IDB_DRIVE_FLOPPY), LoadPicture(IDB_DRIVE_FIXED), LoadPicture(IDB_DRIVE_NETWORK),
             LoadPicture(IDB_DRIVE_CDROM), LoadPicture(IDB_DRIVE_RAM)},
      folders{LoadPicture(IDB_FOLDER_OPEN), LoadPicture(IDB_FOLDER_CURRENT), LoadPicture(IDB_FOLDER_CLOSED)} {}

}  // namespace quorvel
