#include "listing/size_lookup.h"

#include <unordered_map>

#include "listing/entry_kinds.h"
#include "listing/folder_path.h"
#include "listing/list_text.h"

namespace quorvel {

std::vector<std::uint64_t> LookUpSizes(const FileSystem& files, const LocaleText& text, Progress& progress,
                                       const std::wstring& folder, const SortedNames& names,
                                       std::vector<std::wstring>* subfolders) {
    const std::size_t count = names.Count();
    progress.Begin(WorkStage::LookingUpSizes, count);
    std::vector<std::uint64_t> sizes(count, kUnknownSize);
    // An unchanged folder lists its files in the scan's order, so most look-ups are a
    // comparison with the next expected name. Files met out of that order are kept by name.
    std::unordered_map<std::string, std::uint64_t> others;
    std::size_t next = 0;
    std::string name;
    files.List(ChildPath(folder, L"*.*"), [&](const DirEntry& entry) {
        if (entry.attributes & kAttributeDirectory) {
            if (subfolders && IsListedFolder(entry)) subfolders->emplace_back(entry.name);
            return;
        }
        name.clear();
        text.AppendAnsi(entry.name, name);
        if (IsListedFile(entry.attributes) && next < count) {
            if (names.ScannedName(next) != name && next + 1 < count && names.ScannedName(next + 1) == name)
                ++next;  // the expected file is gone
            if (names.ScannedName(next) == name) {
                sizes[next++] = entry.size;
                return;
            }
        }
        others.emplace(name, entry.size);
    }, progress);
    for (std::size_t k = 0; k < count; ++k) {
        if (sizes[k] != kUnknownSize) continue;
        const std::string_view scanned = names.ScannedName(k);
        if (auto found = others.find(std::string(scanned)); found != others.end()) {
            sizes[k] = found->second;
        } else if (std::optional<std::uint64_t> size = files.FileSize(ChildPath(folder, text.Widen(scanned)))) {
            sizes[k] = *size;  // reached under another spelling, such as a changed letter case
        }
    }
    return sizes;
}

}  // namespace quorvel
