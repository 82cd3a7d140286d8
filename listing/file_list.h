#pragma once
// The hidden file list: the names of the listed folder's files, read by a scan of the
// process's current directory. The scan also keeps the folder's subfolders, so that the
// folder view needs no second pass over a large folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/services.h"

namespace quorvel {

// What a rebuild lists: the names, and the sizes when asked for, by scan index
// (SortedNames::ScanIndex).
struct ListedFiles {
    const SortedNames& names;
    std::optional<std::vector<std::uint64_t>> sizes;
};

class FileList {
public:
    FileList(Services& services, std::wstring folder) : services_(services), folder_(std::move(folder)) {}

    // The first read after a change of folder scans it.
    const SortedNames& FileNames();
    // The names with their sizes: a scan that runs now gives them in its own pass over
    // the folder; otherwise they are looked up afresh, as they are at this moment.
    // namesRead, when given, runs once the names are there, before any size is looked up.
    ListedFiles Listing(bool withSizes, const std::function<void()>& namesRead = {});
    const std::wstring& Folder() const { return folder_; }

    // The subfolders the latest scan met (not hidden or system), and a count of the scans
    // run, by which a reader tells a new scan from an old one.
    const std::vector<std::wstring>& ScannedSubfolders() const { return subfolders_; }
    unsigned ScanCount() const { return scanCount_; }

    void ScanFiles();
    // Moves to the folder view's new folder, to be scanned at the next read, unless it is
    // the folder already held: letter case counts only on a case-sensitive volume, where
    // two names that differ in case are two folders.
    void FollowFolder(const std::wstring& folderPath, const std::function<bool()>& caseSensitive);

private:
    Services& services_;
    std::wstring folder_;
    SortedNames names_;
    std::vector<std::uint64_t> scannedSizes_;
    std::vector<std::wstring> subfolders_;
    unsigned scanCount_ = 0;
    bool needsScan_ = true;
};

}  // namespace quorvel
