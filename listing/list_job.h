#pragma once
// One rebuild of the list in two halves. What it needs is taken from the folder scan on
// the thread that owns the scan (FolderScan::PrepareList); the long half, reading the
// folder, the sizes, the sort and the text, runs on any thread, and what it made goes
// back to the scan's thread (FolderScan::TakeList). The long half reads the folder at
// most once, and that read also gives the folder view its subfolders.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listing/list_document.h"
#include "listing/sorted_names.h"
#include "platform/services.h"

namespace quorvel {

struct ListJob {
    std::wstring folderPath;  // as the header names it, and as the folder view holds it
    std::wstring folder;      // the file list's folder, whose files are listed
    bool withSizes = true;
    // The names the file list holds; none when the folder is read, from the current
    // directory, which the scan's thread has just made the folder.
    std::shared_ptr<const SortedNames> names;
    // The folder view waits for the folder's subfolders.
    bool subfolders = false;
};

struct ListResult {
    ListDocument document;
    std::wstring folderPath, folder;
    std::shared_ptr<const SortedNames> names;  // when the job read the names
    std::optional<std::vector<std::wstring>> subfolders;  // when the job listed the folder
};

// The long half. The sizes of a folder just read come from its own listing; otherwise
// they are looked up afresh, as they are at this moment.
ListResult RunListJob(const ListJob& job, Services& services);

}  // namespace quorvel
