#include "listing/list_document.h"

#include "listing/list_text.h"
#include "listing/size_lookup.h"

namespace quorvel {

ListDocument BuildListDocument(const Services& services, const FolderView& folderView, FileList& fileList,
                               bool withSizes) {
    // A scan this rebuild runs looks the sizes up in its pass over the folder; otherwise
    // they are looked up anew.
    const bool scansNow = fileList.ScanPending();
    const SortedNames& names = fileList.FileNames();
    ListDocument document;
    document.countCaption = CountCaption(names.Count());
    std::string folder;
    services.text.AppendAnsi(folderView.FolderPath(), folder);
    if (withSizes && scansNow) {
        document.text = ListText(folder, names, &fileList.ScannedSizes());
    } else if (withSizes) {
        const std::vector<std::uint64_t> sizes = LookUpSizes(services.files, services.text, folderView.FolderPath(), names);
        document.text = ListText(folder, names, &sizes);
    } else {
        document.text = ListText(folder, names, nullptr);
    }
    return document;
}

}  // namespace quorvel
