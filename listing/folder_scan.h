#pragma once
// The folder scan: the drive list, the folder view and the file list, linked once. The
// folder view decides which folder is listed, the drive list follows its drive and the
// file list its folder; the list document is made from what they hold.

#include <functional>
#include <string>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "listing/list_document.h"
#include "platform/services.h"

namespace quorvel {

class FolderScan {
public:
    // All three start at the start folder, the process's current directory; nothing is
    // read from it yet.
    FolderScan(Services& services, const std::wstring& startFolder);
    FolderScan(const FolderScan&) = delete;
    FolderScan& operator=(const FolderScan&) = delete;

    // The count caption and the list text of the folder the folder view holds, with the
    // size column when withSizes. namesRead, when given, runs once the folder's names are
    // read, before the sizes are looked up and the text is made.
    ListDocument Document(bool withSizes, const std::function<void()>& namesRead = {});

    DriveList drives;
    FolderView folders;
    FileList files;

private:
    Services& services_;
};

}  // namespace quorvel
