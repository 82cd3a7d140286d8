#pragma once
// Which entries of a folder the program lists: its files for the list, its subfolders for
// the folder view. Hidden and system entries are neither.

#include <cstdint>
#include <string_view>

#include "platform/file_system.h"

namespace quorvel {

// Files are the entries that are neither folders nor hidden, system or volume labels.
inline bool IsListedFile(std::uint32_t attributes) {
    return (attributes & (kAttributeHidden | kAttributeSystem | kAttributeVolumeLabel | kAttributeDirectory)) == 0;
}

inline bool IsListedFolder(const DirEntry& entry) {
    return (entry.attributes & kAttributeDirectory) && !(entry.attributes & (kAttributeHidden | kAttributeSystem)) &&
           entry.name != L"." && entry.name != L"..";
}

}  // namespace quorvel
