#pragma once
// The hidden file list: the names of the listed folder's files. A scan makes the folder the
// process's current directory, as the user sees it (a relative file name given afterwards
// is found there), and reads the folder by its full path. A scan may run on another thread
// (ListJob): the list then only enters the folder before it, and keeps the names it read
// after it.

#include <functional>
#include <memory>
#include <string>

#include "listing/folder_contents.h"
#include "listing/sorted_names.h"
#include "platform/services.h"

namespace quorvel {

class FileList {
public:
    FileList(Services& services, std::wstring folder)
        : services_(services), folder_(std::move(folder)), names_(std::make_shared<const SortedNames>()) {}

    const std::wstring& Folder() const { return folder_; }
    // Whether the next read of the names scans the folder: it changed since the last scan.
    bool NeedsScan() const { return needsScan_; }

    // The first read after a change of folder scans it, on the calling thread.
    const SortedNames& FileNames();
    void ScanFiles();

    // For a scan that runs elsewhere: changes the current directory to the folder (the
    // folder error when it cannot), and lets the names held so far go.
    void EnterForScan();
    // The names a scan of the folder read.
    void Keep(std::shared_ptr<const SortedNames> names);
    const std::shared_ptr<const SortedNames>& Names() const { return names_; }

    // Moves to the folder view's new folder, to be scanned at the next read, unless it is
    // the folder already held: letter case counts only on a case-sensitive volume, where
    // two names that differ in case are two folders.
    void FollowFolder(const std::wstring& folderPath, const std::function<bool()>& caseSensitive);

private:
    Services& services_;
    std::wstring folder_;
    std::shared_ptr<const SortedNames> names_;
    bool needsScan_ = true;
};

}  // namespace quorvel
