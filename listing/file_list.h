#pragma once
// The hidden file list: the names of the listed folder's files, read by a scan of the
// process's current directory.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/services.h"

namespace quorvel {

// Files are the entries that are neither folders nor hidden, system or volume labels.
inline bool IsListedFile(std::uint32_t attributes) {
    return (attributes & (kAttributeHidden | kAttributeSystem | kAttributeVolumeLabel | kAttributeDirectory)) == 0;
}

class FileList {
public:
    FileList(Services& services, std::wstring folder) : services_(services), folder_(std::move(folder)) {}

    // The first read after a change of folder scans it, so the scan runs within the
    // rebuild that needs it.
    const SortedNames& FileNames();
    bool ScanPending() const { return needsScan_; }
    const std::wstring& Folder() const { return folder_; }
    // The sizes the latest scan saw, by scan index.
    const std::vector<std::uint64_t>& ScannedSizes() const { return scannedSizes_; }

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
    bool needsScan_ = true;
};

}  // namespace quorvel
