#pragma once
// The drive list: one entry per drive present, and the drive the folder view is on.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace quorvel {

class FolderView;

enum class DriveGlyph { Floppy, Fixed, Network, CdRom, RamDisk };

struct DriveEntry {
    std::wstring text;  // "c: [label]", lower case
    DriveGlyph glyph;
};

class DriveList {
public:
    // The current drive is the start folder's, none for a network folder.
    DriveList(Services& services, const std::wstring& startFolder);

    void Link(FolderView& dirList) { dirList_ = &dirList; }
    // For the control that shows the list.
    std::function<void()> OnSelectionChanged;

    // Built at the first query; then the current drive is selected.
    const std::vector<DriveEntry>& Entries();
    std::optional<wchar_t> CurrentDrive() const { return currentDrive_; }
    std::optional<std::size_t> SelectedIndex() const { return selected_; }

    void SelectDrive(std::optional<wchar_t> letter);

private:
    void Build();
    std::wstring VolumeText(wchar_t letter) const;

    Services& services_;
    FolderView* dirList_ = nullptr;
    std::optional<wchar_t> currentDrive_;
    std::optional<std::size_t> selected_;
    std::vector<DriveEntry> entries_;
    bool built_ = false;
};

}  // namespace quorvel
