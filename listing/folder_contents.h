#pragma once
// One read of a folder: the names of its files, sorted, with their sizes, and the
// subfolders it holds. Runs on any thread: it reaches the system only through the
// services it is given, whose progress counts the entries read and may call it off.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/services.h"

namespace quorvel {

struct FolderContents {
    SortedNames names;
    std::vector<std::uint64_t> sizes;      // by scan index (SortedNames::ScanIndex)
    std::vector<std::wstring> subfolders;  // not hidden or system, as the listing met them
};

// Reads the folder, by its full path, into contents: every entry that matches "*.*". It
// never reads the process's current directory, which the window's thread may move
// meanwhile. The pointer turns into the hourglass once a name lands at position 100 of
// the names sorted so far, and is put back when the read ends, however it ends. Memory
// that runs out raises "Unable to insert a line" and leaves the names placed so far.
// When subfoldersRead is given, the subfolders go to it as soon as the listing ends, before
// the names are sorted, and contents keeps none.
void ReadFolder(Services& services, const std::wstring& folder, FolderContents& contents,
                const std::function<void(std::vector<std::wstring>)>& subfoldersRead = {});

// The folder's subfolders alone, as a folder view lists them.
std::vector<std::wstring> ReadSubfolders(const FileSystem& files, const std::wstring& folder, Progress& progress);

}  // namespace quorvel
