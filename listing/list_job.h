#pragma once
// One rebuild of the list in two halves. What it needs is taken from the folder scan on
// the thread that owns the scan (FolderScan::PrepareList); the long half, reading the
// folder, the sizes, the sort and the text, runs on any thread, and what it made goes
// back to the scan's thread (FolderScan::TakeList). The long half reads the folder at
// most once, and that read also gives the folder view its subfolders.

#include <functional>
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
    std::wstring folder;      // the file list's folder, whose files are listed, by its full path
    bool withSizes = true;
    // The names the file list holds; none when the folder is to be read.
    std::shared_ptr<const SortedNames> names;
    // The folder view waits for the folder's subfolders.
    bool subfolders = false;

    bool operator==(const ListJob&) const = default;
};

// The subfolders of a folder as one read met them, for the folder view.
struct Subfolders {
    std::wstring folderPath;
    std::vector<std::wstring> names;
};

struct ListResult {
    ListDocument document;
    std::wstring folderPath, folder;
    std::shared_ptr<const SortedNames> names;  // when the job read the names
    std::optional<Subfolders> subfolders;       // when the job listed the folder and nobody took them sooner
};

// Takes the subfolders as soon as the read has them, before the sort and the text.
using SubfoldersRead = std::function<void(Subfolders)>;

// The long half. The sizes of a folder just read come from its own listing; otherwise
// they are looked up afresh, as they are at this moment. The subfolders go to
// subfoldersRead when one is given, and into the result otherwise.
ListResult RunListJob(const ListJob& job, Services& services, const SubfoldersRead& subfoldersRead = {});

}  // namespace quorvel
