#pragma once
// The sizes of the listed files, looked up afresh in their folder whatever the current
// directory is: one listing of the folder, matched against the scan's names.

#include <cstdint>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/file_system.h"
#include "platform/heartbeat.h"
#include "platform/locale_text.h"

namespace quorvel {

// Each listed file's size by its scan index (SortedNames::ScanIndex); kUnknownSize for
// a file that is gone.
std::vector<std::uint64_t> LookUpSizes(const FileSystem& files, const LocaleText& text, Heartbeat& heartbeat,
                                       const std::wstring& folder, const SortedNames& names);

}  // namespace quorvel
