#pragma once
// The drive list, folder view and file list chained as the main window chains them, on
// the stand-in platform.

#include <optional>
#include <string>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "tests/support/fake_platform.h"

namespace quorvel::testing {

struct ScanChain {
    FakePlatform platform;
    FakeFileSystem& files = platform.files;
    std::optional<DriveList> drives;
    std::optional<FolderView> folders;
    std::optional<FileList> fileList;
    int changes = 0;

    // Creates the three at the start folder, as the window's creation does.
    void Start(const std::wstring& startFolder) {
        if (files.EnterDirectory(startFolder) != 0) throw std::logic_error("no start folder");
        const std::wstring current = files.CurrentDirectory();
        drives.emplace(platform.services, current);
        folders.emplace(platform.services, current);
        fileList.emplace(platform.services, current);
        drives->Link(*folders);
        folders->Link(*drives, *fileList);
        folders->OnChange = [this] { ++changes; };
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        const SortedNames& list = fileList->FileNames();
        for (std::size_t i = 0; i < list.Count(); ++i) names.emplace_back(list.Name(i));
        return names;
    }
};

}  // namespace quorvel::testing
