#pragma once
// The file-system services the folder scan needs, as an interface: the real one calls
// Windows, the tests script a stand-in for situations Wine cannot produce.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/progress.h"

namespace quorvel {

// Windows attribute bits, by value.
enum FileAttribute : std::uint32_t {
    kAttributeReadOnly = 0x01,
    kAttributeHidden = 0x02,
    kAttributeSystem = 0x04,
    kAttributeVolumeLabel = 0x08,
    kAttributeDirectory = 0x10,
};

enum class DriveType { Unknown, NoRootFolder, Removable, Fixed, Network, CdRom, RamDisk };

struct DirEntry {
    std::wstring_view name;
    std::uint32_t attributes;
    std::uint64_t size;
};

struct VolumeInfo {
    std::wstring label;
    bool casePreserving;
    bool caseSensitive;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::wstring CurrentDirectory() const = 0;
    // 0 when the folder became current, otherwise the system's error code.
    virtual std::uint32_t EnterDirectory(const std::wstring& path) = 0;
    // Visits the entries matching the pattern, each one a step of the work in progress;
    // a listing that cannot start or that the system ends early simply visits fewer
    // entries. Work that may be called off is also stopped while the listing opens.
    virtual void List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit,
                      Progress& progress) const = 0;
    virtual std::optional<std::uint32_t> Attributes(const std::wstring& path) const = 0;
    virtual std::optional<std::uint64_t> FileSize(const std::wstring& path) const = 0;

    // Bit 0 is drive A.
    virtual std::uint32_t LogicalDrives() const = 0;
    virtual DriveType TypeOfDrive(wchar_t letter) const = 0;
    // Read without any system prompt for a missing medium.
    virtual std::optional<VolumeInfo> Volume(const std::wstring& root) const = 0;
    virtual std::optional<std::wstring> RemoteName(wchar_t letter) const = 0;
};

}  // namespace quorvel
