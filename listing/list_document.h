#pragma once
// What a rebuild makes of the listed folder: the count caption and the list text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/locale_text.h"
#include "platform/progress.h"

namespace quorvel {

struct ListDocument {
    std::string countCaption;
    std::string text;  // every line ended by CR LF
};

// What a rebuild lists: the names, and the sizes when asked for, by scan index
// (SortedNames::ScanIndex).
struct ListedFiles {
    const SortedNames& names;
    std::optional<std::vector<std::uint64_t>> sizes;
};

// Lists the folder with these files; with their sizes when the listing holds them.
ListDocument BuildListDocument(const LocaleText& text, const std::wstring& folderPath, const ListedFiles& files,
                               Progress& progress);

}  // namespace quorvel
