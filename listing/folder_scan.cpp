/*
 * Ties the drive list, folder view and file list together and splits making a list into three
 * steps. PrepareList enters the folder, RunListJob is handed the job, and TakeList keeps only what
 * still applies to the folders shown.
 */
#include "listing/folder_scan.h"

namespace quorvel {

FolderScan::FolderScan(Services& services, const std::wstring& startFolder)
    : drives(services, startFolder), folders(services, startFolder), files(services, startFolder), services_(services) {
    drives.Link(folders);
    folders.Link(drives, files);
}

ListJob FolderScan::PrepareList(bool withSizes) {
    if (files.NeedsScan()) files.EnterForScan();
    // The names held are passed only when no scan is pending; otherwise the job gets none.
    return {folders.FolderPath(), files.Folder(), withSizes, files.NeedsScan() ? nullptr : files.Names(),
            folders.SubfoldersPending()};
}

ListDocument FolderScan::TakeList(ListResult result) {
    // What was read of a folder that has been left since is of no use.
    if (result.names && result.folder == files.Folder()) files.Keep(std::move(result.names));
    if (result.subfolders) TakeSubfolders(*result.subfolders);
    return std::move(result.document);
}

void FolderScan::TakeSubfolders(const Subfolders& subfolders) {
    if (subfolders.folderPath == folders.FolderPath()) folders.TakeSubfolders(subfolders.names);
}

ListDocument FolderScan::Document(bool withSizes) { return TakeList(RunListJob(PrepareList(withSizes), services_)); }

}  // namespace quorvel
