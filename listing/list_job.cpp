/*
 * Runs the long half of a rebuild. Without names in the job the folder is read once, giving names,
 * sizes and subfolders; with names, one more listing is made only for fresh sizes or awaited
 * subfolders. Subfolders go to the callback when given, else into the result.
 */
#include "listing/list_job.h"

#include "listing/folder_contents.h"
#include "listing/size_lookup.h"

namespace quorvel {

ListResult RunListJob(const ListJob& job, Services& services, const SubfoldersRead& subfoldersRead) {
    ListResult result{{}, job.folderPath, job.folder, nullptr, std::nullopt};
    const auto give = [&](std::vector<std::wstring> names) {
        Subfolders read{job.folderPath, std::move(names)};
        if (subfoldersRead)
            subfoldersRead(std::move(read));
        else
            result.subfolders = std::move(read);
    };
    std::shared_ptr<const SortedNames> names = job.names;
    std::optional<std::vector<std::uint64_t>> sizes;
    if (!names) {
        FolderContents contents;
        ReadFolder(services, job.folder, contents, give);
        // Names read here go into the result so the scan can keep them; names the job already held
        // are not returned.
        names = result.names = std::make_shared<const SortedNames>(std::move(contents.names));
        if (job.withSizes) sizes = std::move(contents.sizes);
    } else if (job.withSizes) {
        std::vector<std::wstring> subfolders;
        sizes = LookUpSizes(services.files, services.text, services.progress, job.folder, *names, &subfolders);
        give(std::move(subfolders));
    } else if (job.subfolders) {
        // Without sizes, the folder is listed again only when the view waits for its subfolders.
        give(ReadSubfolders(services.files, job.folder, services.progress));
    }
    result.document = BuildListDocument(services.text, job.folderPath, {*names, std::move(sizes)}, services.progress);
    return result;
}

}  // namespace quorvel
