#pragma once
// The folder scan: the drive list, the folder view and the file list, linked once. The
// folder view decides which folder is listed, the drive list follows its drive and the
// file list its folder; the list document is made from what they hold.

#include <string>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "listing/list_document.h"
#include "listing/list_job.h"
#include "platform/services.h"

namespace quorvel {

class FolderScan {
public:
    // All three start at the start folder, the process's current directory; nothing is
    // read from it yet.
    FolderScan(Services& services, const std::wstring& startFolder);
    FolderScan(const FolderScan&) = delete;
    FolderScan& operator=(const FolderScan&) = delete;

    // What a rebuild of the folder the folder view holds needs, with the size column when
    // withSizes. When the file list must read its folder, the folder becomes the current
    // directory now (the folder error when it cannot) and the names held so far go.
    ListJob PrepareList(bool withSizes);
    // What the job made: a read of the file list's folder becomes its names and the
    // folder view's subfolders. Gives the document. What was read of a folder that has
    // been left since is let go.
    ListDocument TakeList(ListResult result);
    // The subfolders a read met, for the folder view, should it still show that folder.
    void TakeSubfolders(const Subfolders& subfolders);
    // The three halves on the calling thread.
    ListDocument Document(bool withSizes);

    DriveList drives;
    FolderView folders;
    FileList files;

private:
    Services& services_;
};

}  // namespace quorvel
