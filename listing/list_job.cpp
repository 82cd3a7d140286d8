#include "listing/list_job.h"

#include "listing/folder_contents.h"
#include "listing/size_lookup.h"

namespace quorvel {

ListResult RunListJob(const ListJob& job, Services& services) {
    ListResult result{{}, job.folderPath, job.folder, nullptr, std::nullopt};
    std::shared_ptr<const SortedNames> names = job.names;
    std::optional<std::vector<std::uint64_t>> sizes;
    if (!names) {
        FolderContents contents;
        ReadCurrentFolder(services, contents);
        names = result.names = std::make_shared<const SortedNames>(std::move(contents.names));
        if (job.withSizes) sizes = std::move(contents.sizes);
        result.subfolders = std::move(contents.subfolders);
    } else if (job.withSizes) {
        std::vector<std::wstring> subfolders;
        sizes = LookUpSizes(services.files, services.text, services.progress, job.folder, *names, &subfolders);
        result.subfolders = std::move(subfolders);
    } else if (job.subfolders) {
        result.subfolders = ReadSubfolders(services.files, job.folder, services.progress);
    }
    result.document = BuildListDocument(services.text, job.folderPath, {*names, std::move(sizes)}, services.progress);
    return result;
}

}  // namespace quorvel
