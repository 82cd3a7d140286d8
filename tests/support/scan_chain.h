#pragma once
// The folder scan at a start folder, as the program makes it, with its changes counted.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/folder_scan.h"
#include "tests/support/fake_platform.h"

namespace quorvel::testing {

struct ScanChain {
    explicit ScanChain(Services& services) : scanServices(services) {}

    // Makes the scan at the start folder, which becomes the current directory first.
    void Start(const std::wstring& startFolder) {
        if (scanServices.files.EnterDirectory(startFolder) != 0) throw std::logic_error("no start folder");
        scan.emplace(scanServices, scanServices.files.CurrentDirectory());
        drives = &scan->drives;
        folders = &scan->folders;
        fileList = &scan->files;
        folders->OnChange = [this] { ++changes; };
    }

    // Shows the scan as the window does: the drive list is built, the folder view keeps its
    // entries, then the first list is made, and every later change of folder makes the list
    // anew. A change raised while the drive list is built is covered by the first list.
    void Show() {
        if (shown) return;
        shown = true;
        drives->Build();
        folders->KeepEntries();
        folders->OnChange = [this] {
            ++changes;
            Rebuild();
        };
        Rebuild();
    }
    // As a click on the size box, or a change of folder, makes it.
    void Rebuild() { list = scan->Document(withSizes); }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        const SortedNames& list = fileList->FileNames();
        for (std::size_t i = 0; i < list.Count(); ++i) names.emplace_back(list.Name(i));
        return names;
    }

    Services& scanServices;
    std::optional<FolderScan> scan;
    DriveList* drives = nullptr;
    FolderView* folders = nullptr;
    FileList* fileList = nullptr;
    int changes = 0;
    bool shown = false;
    bool withSizes = true;
    ListDocument list;
};

// On the stand-in platform.
struct FakeScanChain : FakePlatform, ScanChain {
    FakeScanChain() : ScanChain(services) {}
};

}  // namespace quorvel::testing
