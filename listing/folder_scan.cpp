#include "listing/folder_scan.h"

namespace quorvel {

FolderScan::FolderScan(Services& services, const std::wstring& startFolder)
    : drives(services, startFolder), folders(services, startFolder), files(services, startFolder), services_(services) {
    drives.Link(folders);
    folders.Link(drives, files);
}

ListDocument FolderScan::Document(bool withSizes, const std::function<void()>& namesRead) {
    return BuildListDocument(services_.text, folders.FolderPath(), files.Listing(withSizes, namesRead));
}

}  // namespace quorvel
