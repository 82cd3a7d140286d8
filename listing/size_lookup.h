#pragma once
// The sizes of the listed files, looked up afresh in their folder whatever the current
// directory is: one listing of the folder, matched against the scan's names. The same
// listing gives the folder's subfolders to whoever asks for them.

#include <cstdint>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/file_system.h"
#include "platform/locale_text.h"
#include "platform/progress.h"

namespace quorvel {

// Each listed file's size by its scan index (SortedNames::ScanIndex); kUnknownSize for
// a file that is gone. subfolders, when given, receives the folder's listed subfolders.
std::vector<std::uint64_t> LookUpSizes(const FileSystem& files, const LocaleText& text, Progress& progress,
                                       const std::wstring& folder, const SortedNames& names,
                                       std::vector<std::wstring>* subfolders = nullptr);

}  // namespace quorvel
