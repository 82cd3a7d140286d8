/*
 * The folder view moves the process's current directory to the folder chosen, then rebuilds its
 * entries and tells the linked file list and OnChange. SetFolderPath resolves the text without
 * moving and, when the drive differs, switches drive through the drive list or EnterDrive while
 * insideSetFolderPath_ holds back EnterDrive's own rebuild; it then enters the folder and takes
 * the system's path. A rebuild lays out the path's levels and marks the subfolders pending until
 * TakeSubfolders adds them. The volume's case flags are read once per rebuild, at first use.
 */
#include "listing/folder_view.h"

#include <algorithm>
#include <tuple>

#include "listing/drive_list.h"
#include "listing/file_list.h"
#include "listing/folder_contents.h"
#include "listing/folder_error.h"
#include "listing/folder_path.h"

namespace quorvel {
namespace {

// Letters match ignoring ASCII case, and a path without a letter matches only another without one:
// 'c' and 'C' match, no letter and 'C' do not.
bool SameDrive(std::optional<wchar_t> a, std::optional<wchar_t> b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return AsciiLower(*a) == AsciiLower(*b);
}

}  // namespace

void FolderView::Link(DriveList& driveList, FileList& fileList) {
    driveList_ = &driveList;
    fileList_ = &fileList;
}

bool FolderView::CasePreserving() const {
    ReadVolumeFlags();
    return casePreserving_;
}

bool FolderView::CaseSensitive() const {
    ReadVolumeFlags();
    return caseSensitive_;
}

void FolderView::KeepEntries() {
    if (keepEntries_) return;
    keepEntries_ = true;
    RebuildEntries();
}

void FolderView::Select(std::size_t index) {
    if (index < entries_.size()) selected_ = index;
}

void FolderView::SetFolderPath(const std::wstring& text) {
    // Empty text, or text naming the folder already held under the volume's case rule, changes
    // nothing: no rebuild and no notification.
    if (text.empty() || IsFolderPath(text)) return;
    const std::wstring target = ResolveWithoutMoving(text);
    const std::optional<wchar_t> drive = DriveLetterOf(target);
    if (!SameDrive(drive, DriveLetterOf(folderPath_))) {
        // The view enters the drive here without rebuilding or notifying: that follows below.
        struct Inside {
            // The flag is set for the object's lifetime and cleared in its destructor, so a throw
            // from the drive switch still leaves it off.
            bool& flag;
            explicit Inside(bool& f) : flag(f) { flag = true; }
            ~Inside() { flag = false; }
        } inside(insideSetFolderPath_);
        if (driveList_)
            driveList_->SelectDrive(drive);
        else
            EnterDrive(drive);
    }
    // A failure to enter the folder throws FolderError with the system's code, before the path is
    // taken or the entries rebuilt.
    if (std::uint32_t code = services_.files.EnterDirectory(target)) throw FolderError(code);
    // The path is read back from the system, so folderPath_ holds the resolved spelling rather
    // than the text given.
    TakeCurrentDirectory();
    RebuildEntries();
    Notify();
}

void FolderView::EnterDrive(std::optional<wchar_t> letter) {
    // Entering the drive already held does nothing; no letter skips the move but still rebuilds
    // and notifies.
    if (letter && SameDrive(letter, DriveLetterOf(folderPath_))) return;
    if (letter) {
        if (std::uint32_t code = services_.files.EnterDirectory(std::wstring{*letter, L':'}))
            throw FolderError(code);
        TakeCurrentDirectory();
    }
    // Inside SetFolderPath the rebuild and notification are left to it, so they happen once, for
    // the final folder.
    if (insideSetFolderPath_) return;
    RebuildEntries();
    Notify();
}

void FolderView::OpenEntry() {
    if (selected_ >= entries_.size()) return;
    // The first levelCount_ entries are the path's levels, so choosing one climbs to that level;
    // later entries are subfolders, entered as children of the current path.
    SetFolderPath(selected_ < levelCount_ ? LevelPath(folderPath_, selected_)
                                          : ChildPath(folderPath_, entries_[selected_].name));
}

// The volume's flags are read from the system when first asked for, so a run that never
// shows the view never reads them; the entries only when the view is shown.
void FolderView::RebuildEntries() {
    rebuilt_ = true;
    // Cleared so the next flag query reads the volume of the new path, which may be on another
    // drive.
    volumeRead_ = false;
    const std::vector<std::wstring> levels = FolderLevels(folderPath_);
    levelCount_ = levels.size();
    selected_ = levelCount_ - 1;
    entries_.clear();
    // A view never shown keeps no entries and never marks subfolders pending, so no read waits on
    // it.
    if (!keepEntries_) return;
    for (std::size_t i = 0; i < levelCount_; ++i) {
        // Levels C:\, Work, Docs give indents 0, 1, 2, with Docs marked Current and the others
        // Open.
        const FolderGlyph glyph = i + 1 == levelCount_ ? FolderGlyph::Current : FolderGlyph::Open;
        entries_.push_back({levels[i], Shown(levels[i]), glyph, static_cast<int>(i)});
    }
    subfoldersPending_ = true;
    if (OnEntriesChanged) OnEntriesChanged();
}

// Only where no rebuild follows to read the folder: a change that failed on its way.
void FolderView::ListSubfolders() {
    if (subfoldersPending_) TakeSubfolders(ReadSubfolders(services_.files, folderPath_, services_.progress));
}

void FolderView::TakeSubfolders(const std::vector<std::wstring>& names) {
    // Only the first delivery after a rebuild is taken; any later one is dropped.
    if (!subfoldersPending_) return;
    subfoldersPending_ = false;
    struct Subfolder {
        std::string key;
        std::wstring name;
    };
    std::vector<Subfolder> subfolders;
    for (const std::wstring& name : names) {
        Subfolder folder{{}, name};
        services_.text.AppendSortKey(folder.name, folder.key);
        subfolders.push_back(std::move(folder));
    }
    std::sort(subfolders.begin(), subfolders.end(),
              [](const Subfolder& a, const Subfolder& b) { return std::tie(a.key, a.name) < std::tie(b.key, b.name); });
    // Subfolders sit one step below the last level: under levels at indents 0 to 2 they take
    // indent 3.
    const int indent = static_cast<int>(levelCount_);
    for (std::size_t i = 0; i < subfolders.size(); ++i) {
        // A case-sensitive volume may hold names that differ only in case: the first is kept.
        if (i > 0 && subfolders[i - 1].key == subfolders[i].key) continue;
        const std::wstring& name = subfolders[i].name;
        entries_.push_back({name, Shown(name), FolderGlyph::Closed, indent});
    }
    if (OnEntriesChanged) OnEntriesChanged();
}

void FolderView::ReadVolumeFlags() const {
    if (!rebuilt_ || volumeRead_) return;  // before the first rebuild both flags are off
    volumeRead_ = true;
    // The flags come from the drive part of the path with a backslash appended.
    const std::optional<VolumeInfo> volume = services_.files.Volume(std::wstring(DrivePart(folderPath_)) + L'\\');
    // A volume that cannot be read is taken as the usual kind: case kept, case ignored.
    casePreserving_ = volume ? volume->casePreserving : true;
    caseSensitive_ = volume ? volume->caseSensitive : false;
}

bool FolderView::IsFolderPath(const std::wstring& text) const {
    // On a case-sensitive volume only an exact match is the same folder; elsewhere the comparison
    // ignores case.
    if (CaseSensitive()) return text == folderPath_;
    return SameFolderIgnoringCase(services_.text, text, folderPath_);
}

std::wstring FolderView::ResolveWithoutMoving(const std::wstring& text) {
    FileSystem& files = services_.files;
    // The system resolves the text by entering it, and the saved directory is entered again before
    // any error is thrown.
    const std::wstring saved = files.CurrentDirectory();
    const std::uint32_t code = files.EnterDirectory(text);
    std::wstring target = code ? std::wstring() : files.CurrentDirectory();
    files.EnterDirectory(saved);
    if (code) throw FolderError(code);
    return target;
}

void FolderView::TakeCurrentDirectory() { folderPath_ = services_.files.CurrentDirectory(); }

std::wstring FolderView::Shown(std::wstring_view name) const {
    // Names keep the system's spelling unless the volume neither preserves nor tells case, when
    // they are lowered.
    if (CasePreserving() || CaseSensitive()) return std::wstring(name);
    return services_.text.Lower(name);
}

void FolderView::Notify() {
    try {
        // The file list follows before OnChange is raised; the case check is passed as a callable
        // so the volume is read only if the file list asks.
        if (fileList_) fileList_->FollowFolder(folderPath_, [this] { return CaseSensitive(); });
        if (OnChange) OnChange();
    } catch (...) {
        ListSubfolders();  // the view shows the folder it is in, whatever failed after
        throw;
    }
}

bool FolderExists(const FileSystem& files, const std::wstring& path) {
    const std::optional<std::uint32_t> attributes = files.Attributes(path);
    // True only when the attributes can be read and carry the directory bit; a file or an
    // unreadable path gives false.
    return attributes && (*attributes & kAttributeDirectory);
}

}  // namespace quorvel
