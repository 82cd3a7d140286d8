#include "listing/list_document.h"

#include "listing/list_text.h"
#include "listing/size_lookup.h"

namespace quorvel {

ListDocument BuildListDocument(const Services& services, const FolderView& folderView, FileList& fileList,
                               bool withSizes) {
    const SortedNames& names = fileList.FileNames();
    ListDocument document;
    document.countCaption = CountCaption(names.Count());
    std::string folder;
    services.text.AppendAnsi(folderView.FolderPath(), folder);
    if (withSizes) {
        const std::vector<std::uint64_t> sizes = LookUpSizes(services.files, folderView.FolderPath(), names);
        document.text = ListText(folder, names, &sizes);
    } else {
        document.text = ListText(folder, names, nullptr);
    }
    return document;
}

}  // namespace quorvel
