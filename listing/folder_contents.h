#pragma once
// One read of a folder: the names of its files, sorted, with their sizes, and the
// subfolders it holds. Runs on any thread: it reaches the system only through the
// services it is given, whose progress counts the entries read and may call it off.

#include <cstdint>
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

// Reads the current directory into contents: every entry that matches "*.*". The pointer
// turns into the hourglass once a name lands at position 100 of the names sorted so far,
// and is put back when the read ends, however it ends. Memory that runs out raises
// "Unable to insert a line" and leaves the names placed so far.
void ReadCurrentFolder(Services& services, FolderContents& contents);

// The folder's subfolders alone, as a folder view lists them.
std::vector<std::wstring> ReadSubfolders(const FileSystem& files, const std::wstring& folder, Progress& progress);

}  // namespace quorvel
