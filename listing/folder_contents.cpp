/*
 * Walks the folder once, feeding each file name into the builder as it arrives, recording its size
 * in scan order and setting listed subfolders aside. ReadSubfolders makes the same walk for the
 * subfolders alone, with no progress stage or hourglass.
 */
#include "listing/folder_contents.h"

#include <new>
#include <utility>

#include "listing/entry_kinds.h"
#include "listing/folder_path.h"
#include "listing/position_watch.h"
#include "platform/error.h"

namespace quorvel {
namespace {
// A scan that has placed a name this far down takes long enough to show the hourglass.
constexpr std::size_t kHourglassPosition = 100;
}  // namespace

void ReadFolder(Services& services, const std::wstring& folder, FolderContents& contents,
                const std::function<void(std::vector<std::wstring>)>& subfoldersRead) {
    // Clears whatever an earlier read left in contents.
    contents = {};
    const PointerRestorer pointer(services.pointer);
    SortedNamesBuilder builder(services.text, services.progress);
    PositionWatch watch(kHourglassPosition);
    bool hourglass = false;
    std::string key;
    services.progress.Begin(WorkStage::ReadingFolder, 0);
    try {
        services.files.List(ChildPath(folder, L"*.*"), [&](const DirEntry& entry) {
            if (!IsListedFile(entry.attributes)) {
                if (IsListedFolder(entry)) contents.subfolders.emplace_back(entry.name);
                return;
            }
            const std::string_view added = builder.Add(entry.name);
            contents.sizes.push_back(entry.size);
            // Once the hourglass shows, no more keys are made for the watch.
            if (hourglass) return;
            key.clear();
            builder.AppendKey(added, key);
            if (watch.Add({key, added})) {
                services.pointer.ShowHourglass();
                hourglass = true;
            }
        }, services.progress);
    } catch (const std::bad_alloc&) {
        contents.names = builder.Finish();
        throw Error(L"Unable to insert a line");
    }
    // exchange hands the subfolders over and leaves contents with none.
    if (subfoldersRead) subfoldersRead(std::exchange(contents.subfolders, {}));
    contents.names = builder.Finish();
}

std::vector<std::wstring> ReadSubfolders(const FileSystem& files, const std::wstring& folder, Progress& progress) {
    std::vector<std::wstring> subfolders;
    files.List(ChildPath(folder, L"*.*"), [&](const DirEntry& entry) {
        if (IsListedFolder(entry)) subfolders.emplace_back(entry.name);
    }, progress);
    return subfolders;
}

}  // namespace quorvel
