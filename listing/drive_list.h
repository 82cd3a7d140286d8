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

    // Builds the entries once, when the list is first shown, then selects the current drive.
    void Build();
    const std::vector<DriveEntry>& Entries() const { return entries_; }
    std::optional<wchar_t> CurrentDrive() const { return currentDrive_; }
    std::optional<std::size_t> SelectedIndex() const { return selected_; }

    // Before the entries are built only the current drive changes: they are never read,
    // and building them reads every drive's label.
    void SelectDrive(std::optional<wchar_t> letter);

private:
    std::wstring VolumeText(wchar_t letter) const;

    Services& services_;
    FolderView* dirList_ = nullptr;
    std::optional<wchar_t> currentDrive_;
    std::optional<std::size_t> selected_;
    std::vector<DriveEntry> entries_;
    bool built_ = false;
};

}  // namespace quorvel
