/*
 * Declares the Windows implementation of the FileSystem interface, covering the current directory,
 * entering a folder, listing by pattern with progress, attributes and sizes, the logical drives
 * and their types, volume details and the remote name behind a drive letter.
 */
#pragma once
// The file-system services, from Windows.

#include "platform/file_system.h"

namespace quorvel {

class WindowsFileSystem : public FileSystem {
public:
    std::wstring CurrentDirectory() const override;
    std::uint32_t EnterDirectory(const std::wstring& path) override;
    void List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit,
              Progress& progress) const override;
    std::optional<std::uint32_t> Attributes(const std::wstring& path) const override;
    std::optional<std::uint64_t> FileSize(const std::wstring& path) const override;
    std::uint32_t LogicalDrives() const override;
    DriveType TypeOfDrive(wchar_t letter) const override;
    std::optional<VolumeInfo> Volume(const std::wstring& root) const override;
    std::optional<std::wstring> RemoteName(wchar_t letter) const override;
};

}  // namespace quorvel
