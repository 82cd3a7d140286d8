#pragma once
// A scripted stand-in for the system's file system, locale and mouse pointer: drives with
// their types, labels and case rules, a drive without medium, network shares and mapped
// drives, a remembered current folder per drive, folders that refuse entry. It lets the
// folder scan be tested in situations Wine cannot produce, and natively under sanitizers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace quorvel::testing {

struct FakeVolume {
    DriveType type = DriveType::Fixed;
    std::wstring label;
    bool readable = true;  // volume information can be had
    bool casePreserving = true;
    bool caseSensitive = false;
    std::uint32_t mediumError = 0;  // e.g. 21: every entry into the drive fails
    std::optional<std::wstring> remoteName;
};

class FakeFileSystem : public FileSystem {
public:
    // A drive "C" or a share "\\server\share", with its root folder.
    void AddDrive(wchar_t letter, FakeVolume volume = {});
    void AddShare(const std::wstring& root, FakeVolume volume = {});
    // Folders and files by full path; missing parent folders are made too.
    void AddFolder(const std::wstring& path, std::uint32_t attributes = kAttributeDirectory);
    void AddFile(const std::wstring& path, std::uint64_t size = 0, std::uint32_t attributes = 0);
    void Remove(const std::wstring& path);
    void SetSize(const std::wstring& path, std::uint64_t size);
    // Entering the folder fails with this code.
    void DenyEntry(const std::wstring& path, std::uint32_t code = 5);
    void Remember(wchar_t letter, const std::wstring& folder) { remembered_[Upper(letter)] = folder; }

    // How often each folder pattern was listed and volumes were read, to see which work was done.
    int ListingsOf(const std::wstring& pattern) const;
    int Listings() const;
    int VolumeReads() const { return volumeReads_; }
    // Runs as a listing opens, on the thread that lists: a test may hold the listing there.
    std::function<void(const std::wstring& pattern)> onListing;
    // Runs between the entries of a listing, before the entry at that index is a step of
    // the work: a test may hold the listing there, and watch whether the work goes on.
    std::function<void(std::size_t index, Progress& progress)> onEntry;

    std::wstring CurrentDirectory() const override { return current_; }
    std::uint32_t EnterDirectory(const std::wstring& path) override;
    void List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit,
              Progress& progress) const override;
    std::optional<std::uint32_t> Attributes(const std::wstring& path) const override;
    std::optional<std::uint64_t> FileSize(const std::wstring& path) const override;
    std::uint32_t LogicalDrives() const override;
    DriveType TypeOfDrive(wchar_t letter) const override;
    std::optional<VolumeInfo> Volume(const std::wstring& root) const override;
    std::optional<std::wstring> RemoteName(wchar_t letter) const override;

private:
    struct Node {
        std::wstring name;
        std::uint32_t attributes = kAttributeDirectory;
        std::uint64_t size = 0;
        std::uint32_t entryError = 0;
        std::vector<std::unique_ptr<Node>> children;  // in the order they were made: the listing order
    };
    struct Mount {
        FakeVolume volume;
        Node root;
    };
    struct Found {
        const Mount* mount = nullptr;
        Node* node = nullptr;
        std::wstring path;  // as the system would report it
        std::uint32_t error = 0;
    };

    static wchar_t Upper(wchar_t c);
    std::wstring Absolute(const std::wstring& path) const;
    Found Resolve(const std::wstring& path) const;
    Node* Make(const std::wstring& path, std::uint32_t attributes);

    std::map<std::wstring, Mount> mounts_;  // "C:" or "\\server\share", upper case
    std::map<wchar_t, std::wstring> remembered_;
    std::wstring current_;
    mutable std::map<std::wstring, int> listings_;
    mutable int volumeReads_ = 0;
};

// Case rules of a simple locale: ASCII and Cyrillic letters fold, and the ANSI code page
// is Windows-1251 with "?" for what it cannot hold.
class FakeLocaleText : public LocaleText {
public:
    int Compare(std::wstring_view a, std::wstring_view b, bool ignoreCase) const override;
    std::wstring Lower(std::wstring_view text) const override;
    void AppendSortKey(std::wstring_view text, std::string& key) const override;
    void AppendAnsi(std::wstring_view text, std::string& out) const override;
    void Widen(std::string_view ansi, std::wstring& wide) const override;
    using LocaleText::Widen;

    // Memory runs out after this many names in the ANSI code page; negative: never.
    mutable int conversionsLeft = -1;
};

class FakePointer : public MousePointer {
public:
    static constexpr Shape kArrow = 1, kHourglass = 2;
    Shape Current() const override { return shape; }
    void Set(Shape s) override { shape = s; }
    void ShowHourglass() override {
        shape = kHourglass;
        ++hourglassShown;
    }
    Shape shape = kArrow;
    int hourglassShown = 0;
};

// Counts the steps of the work, by stage, from any of its threads.
class FakeProgress : public Progress {
public:
    void Begin(WorkStage stage, std::size_t) override {
        const std::lock_guard lock(mutex_);
        stage_ = stage;
    }
    void Advance(std::size_t steps) override {
        const std::lock_guard lock(mutex_);
        steps_[stage_] += steps;
    }
    std::size_t Steps(WorkStage stage) {
        const std::lock_guard lock(mutex_);
        return steps_[stage];
    }

private:
    std::mutex mutex_;
    WorkStage stage_ = WorkStage::ReadingFolder;
    std::map<WorkStage, std::size_t> steps_;
};

struct FakePlatform {
    FakeFileSystem files;
    FakeLocaleText text;
    FakePointer pointer;
    FakeProgress progress;
    Services services{files, text, pointer, progress};
};

}  // namespace quorvel::testing
