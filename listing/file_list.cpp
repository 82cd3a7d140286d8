/*
 * Holds the file list's folder and the names last read, scanning lazily. FollowFolder and
 * EnterForScan mark the folder for a scan, and Keep clears the mark, whether it is called by
 * ScanFiles or with a job's result.
 */
#include "listing/file_list.h"

#include "listing/folder_error.h"
#include "listing/folder_path.h"

namespace quorvel {

const SortedNames& FileList::FileNames() {
    if (needsScan_) ScanFiles();
    return *names_;
}

void FileList::ScanFiles() {
    // A folder that cannot be entered throws here, before any read, and leaves the scan pending
    // for the next read.
    EnterForScan();
    FolderContents contents;
    try {
        ReadFolder(services_, folder_, contents);
    } catch (...) {
        // Memory that ran out leaves the names placed so far.
        Keep(std::make_shared<const SortedNames>(std::move(contents.names)));
        throw;
    }
    Keep(std::make_shared<const SortedNames>(std::move(contents.names)));
}

void FileList::EnterForScan() {
    needsScan_ = true;
    if (std::uint32_t code = services_.files.EnterDirectory(folder_)) throw FolderError(code);
    names_ = std::make_shared<const SortedNames>();
}

void FileList::Keep(std::shared_ptr<const SortedNames> names) {
    names_ = std::move(names);
    needsScan_ = false;
}

void FileList::FollowFolder(const std::wstring& folderPath, const std::function<bool()>& caseSensitive) {
    if (folder_ == folderPath) return;
    if (SameFolderIgnoringCase(services_.text, folder_, folderPath) && !caseSensitive()) return;
    if (std::uint32_t code = services_.files.EnterDirectory(folderPath)) throw FolderError(code);
    // The system's form of the new current directory is kept, not the path as given.
    folder_ = services_.files.CurrentDirectory();
    needsScan_ = true;
}

}  // namespace quorvel
