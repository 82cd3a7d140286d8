#include "listing/file_list.h"

#include <new>

#include "listing/entry_kinds.h"
#include "listing/folder_error.h"
#include "listing/folder_path.h"
#include "listing/position_watch.h"
#include "listing/size_lookup.h"

namespace quorvel {
namespace {
// A scan that has placed a name this far down takes long enough to show the hourglass.
constexpr std::size_t kHourglassPosition = 100;
}  // namespace

const SortedNames& FileList::FileNames() {
    if (needsScan_) ScanFiles();
    return names_;
}

ListedFiles FileList::Listing(bool withSizes, const std::function<void()>& namesRead) {
    const bool scansNow = needsScan_;
    const SortedNames& names = FileNames();
    if (namesRead) namesRead();
    if (!withSizes) return {names, std::nullopt};
    if (scansNow) return {names, std::move(scannedSizes_)};
    return {names, LookUpSizes(services_.files, services_.text, services_.heartbeat, folder_, names)};
}

void FileList::ScanFiles() {
    needsScan_ = false;
    if (std::uint32_t code = services_.files.EnterDirectory(folder_)) throw FolderError(code);
    ++scanCount_;
    names_ = {};
    scannedSizes_.clear();
    subfolders_.clear();
    PointerRestorer pointer(services_.pointer);
    SortedNamesBuilder builder(services_.text, services_.heartbeat);
    PositionWatch watch(kHourglassPosition);
    bool hourglass = false;
    std::string key;
    try {
        services_.files.List(L"*.*", [&](const DirEntry& entry) {
            services_.heartbeat.Beat();
            if (!IsListedFile(entry.attributes)) {
                if (IsListedFolder(entry)) subfolders_.emplace_back(entry.name);
                return;
            }
            const std::string_view added = builder.Add(entry.name);
            scannedSizes_.push_back(entry.size);
            if (hourglass) return;
            key.clear();
            builder.AppendKey(added, key);
            if (watch.Add({key, added})) {
                services_.pointer.ShowHourglass();
                hourglass = true;
            }
        });
    } catch (const std::bad_alloc&) {
        names_ = builder.Finish();
        throw Error(L"Unable to insert a line");
    }
    names_ = builder.Finish();
}

void FileList::FollowFolder(const std::wstring& folderPath, const std::function<bool()>& caseSensitive) {
    if (folder_ == folderPath) return;
    if (SameFolderIgnoringCase(services_.text, folder_, folderPath) && !caseSensitive()) return;
    if (std::uint32_t code = services_.files.EnterDirectory(folderPath)) throw FolderError(code);
    folder_ = services_.files.CurrentDirectory();
    needsScan_ = true;
}

}  // namespace quorvel
