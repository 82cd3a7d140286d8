#pragma once
// What a rebuild makes of the listed folder: the count caption and the list text.

#include <string>

#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "platform/services.h"

namespace quorvel {

struct ListDocument {
    std::string countCaption;
    std::string text;  // every line ended by CR LF
};

// Lists the folder the folder view holds with the names the file list holds, with the
// size column when withSizes.
ListDocument BuildListDocument(const Services& services, const FolderView& folderView, FileList& fileList,
                               bool withSizes);

}  // namespace quorvel
