/*
 * Keeps the drive entries, built once from the system's drive bitmask, and the current drive,
 * which SelectDrive hands to the folder view on each change. SelectDrive matches a letter to an
 * entry by the entry's first two characters, so it finds one only after Build; before that it only
 * records the letter and notifies.
 */
#include "listing/drive_list.h"

#include "listing/folder_path.h"
#include "listing/folder_view.h"

namespace quorvel {
namespace {

// Drives of a type the system cannot tell, or without a root folder, are not listed.
std::optional<DriveGlyph> GlyphOf(DriveType type) {
    switch (type) {
        case DriveType::Removable: return DriveGlyph::Floppy;
        case DriveType::Fixed: return DriveGlyph::Fixed;
        case DriveType::Network: return DriveGlyph::Network;
        case DriveType::CdRom: return DriveGlyph::CdRom;
        case DriveType::RamDisk: return DriveGlyph::RamDisk;
        case DriveType::Unknown:
        case DriveType::NoRootFolder: break;
    }
    return std::nullopt;
}

}  // namespace

DriveList::DriveList(Services& services, const std::wstring& startFolder)
    : services_(services), currentDrive_(DriveLetterOf(startFolder)) {}

void DriveList::SelectDrive(std::optional<wchar_t> letter) {
    // Picking the drive already selected again does nothing. The check needs selected_, so before
    // Build, or when no entry matched, the pick still goes through.
    if (selected_ && letter && currentDrive_ && AsciiLower(*letter) == AsciiLower(*currentDrive_)) return;
    selected_.reset();
    if (letter) {
        currentDrive_ = AsciiLower(*letter);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const std::wstring& text = entries_[i].text;
            if (text.size() >= 2 && AsciiLower(text[0]) == *currentDrive_ && text[1] == L':') {
                selected_ = i;
                break;
            }
        }
    } else {
        currentDrive_.reset();
    }
    if (OnSelectionChanged) OnSelectionChanged();
    if (dirList_) dirList_->EnterDrive(letter);
}

void DriveList::Build() {
    if (built_) return;
    built_ = true;
    const FileSystem& files = services_.files;
    const std::uint32_t present = files.LogicalDrives();
    // Bit i stands for the letter a + i, so a mask of 0b101 lists a: and c:.
    for (wchar_t i = 0; i < 26; ++i) {
        if (!(present & (1u << i))) continue;
        const wchar_t letter = L'a' + i;
        const DriveType type = files.TypeOfDrive(letter);
        const std::optional<DriveGlyph> glyph = GlyphOf(type);
        if (!glyph) continue;
        std::wstring text{letter, L':'};
        if (type == DriveType::Network) {
            const std::optional<std::wstring> remote = files.RemoteName(letter);
            // A network drive shows its remote name, lowered, or its volume label when that name
            // cannot be read.
            text += L' ' + (remote ? services_.text.Lower(*remote) : VolumeText(letter));
        } else if (type != DriveType::Removable) {  // a removable medium is not read
            text += L' ' + VolumeText(letter);
        }
        entries_.push_back({std::move(text), *glyph});
    }
    // selected_ is still empty here, so this always selects and reports the current drive and
    // tells the folder view again.
    SelectDrive(currentDrive_);
}

std::wstring DriveList::VolumeText(wchar_t letter) const {
    const std::optional<VolumeInfo> volume = services_.files.Volume(std::wstring{letter, L':', L'\\'});
    // An unreadable volume gives "[]".
    return L'[' + (volume ? services_.text.Lower(volume->label) : std::wstring()) + L']';
}

}  // namespace quorvel
