#pragma once
// The drive list, folder view and file list chained as the main window chains them.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_view.h"
#include "tests/support/fake_platform.h"

namespace quorvel::testing {

struct ScanChain {
    explicit ScanChain(Services& services) : scanServices(services) {}

    // Creates the three at the start folder, as the window's creation does.
    void Start(const std::wstring& startFolder) {
        if (scanServices.files.EnterDirectory(startFolder) != 0) throw std::logic_error("no start folder");
        const std::wstring current = scanServices.files.CurrentDirectory();
        drives.emplace(scanServices, current);
        folders.emplace(scanServices, current);
        fileList.emplace(scanServices, current);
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

    Services& scanServices;
    std::optional<DriveList> drives;
    std::optional<FolderView> folders;
    std::optional<FileList> fileList;
    int changes = 0;
};

// On the stand-in platform.
struct FakeScanChain : FakePlatform, ScanChain {
    FakeScanChain() : ScanChain(services) {}
};

}  // namespace quorvel::testing
