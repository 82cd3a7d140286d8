#pragma once
// The folder view: holds the listed folder's path and, once it is shown, its entries: the
// levels of the path and the folder's subfolders. Entering a folder makes it the process's
// current directory; the file list then follows and only after that is OnChange raised.
// The subfolders come from the file list's scan of the folder, the one read of it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace quorvel {

class DriveList;
class FileList;

enum class FolderGlyph { Open, Current, Closed };

struct FolderEntry {
    std::wstring name;  // as the system reports it
    std::wstring text;  // as shown
    FolderGlyph glyph;
    int indent;  // in steps
};

class FolderView {
public:
    FolderView(Services& services, std::wstring folderPath)
        : services_(services), folderPath_(std::move(folderPath)) {}

    // The drive list that follows this view's drive, and the file list that follows its folder.
    void Link(DriveList& driveList, FileList& fileList);

    std::function<void()> OnChange;
    // For the control that shows the entries: they changed (the levels, then the subfolders).
    std::function<void()> OnEntriesChanged;

    const std::wstring& FolderPath() const { return folderPath_; }
    // The volume's flags, read at the first use after each rebuild.
    bool CasePreserving() const;
    bool CaseSensitive() const;

    // From the first call on, the view keeps its entries: built now and at every change of
    // folder. A view that is never shown never reads its subfolders.
    void KeepEntries();
    // After a rebuild of the entries, until the subfolders join them: the read of the folder
    // that the change's rebuild makes gives them (TakeSubfolders).
    bool SubfoldersPending() const { return subfoldersPending_; }
    void TakeSubfolders(const std::vector<std::wstring>& names);
    const std::vector<FolderEntry>& Entries() const { return entries_; }
    std::size_t SelectedIndex() const { return selected_; }
    void Select(std::size_t index);

    void SetFolderPath(const std::wstring& text);
    void EnterDrive(std::optional<wchar_t> letter);
    void OpenEntry();

private:
    bool IsFolderPath(const std::wstring& text) const;
    std::wstring ResolveWithoutMoving(const std::wstring& text);
    void TakeCurrentDirectory();
    void ReadVolumeFlags() const;
    void RebuildEntries();
    void ListSubfolders();
    std::wstring Shown(std::wstring_view name) const;
    void Notify();

    Services& services_;
    DriveList* driveList_ = nullptr;
    FileList* fileList_ = nullptr;
    std::wstring folderPath_;
    mutable bool volumeRead_ = false;
    mutable bool casePreserving_ = false;
    mutable bool caseSensitive_ = false;
    std::vector<FolderEntry> entries_;
    std::size_t levelCount_ = 0;
    std::size_t selected_ = 0;
    bool rebuilt_ = false;
    bool keepEntries_ = false;
    bool subfoldersPending_ = false;
    bool insideSetFolderPath_ = false;
};

// Whether the path names an existing folder; relative paths count from the current directory.
bool FolderExists(const FileSystem& files, const std::wstring& path);

}  // namespace quorvel
