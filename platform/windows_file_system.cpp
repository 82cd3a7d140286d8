#include "platform/windows_file_system.h"

#include <windows.h>
#include <winnetwk.h>

#include <chrono>
#include <future>

#include "platform/handles.h"

namespace quorvel {
namespace {

// Paths built from a folder path may pass the classic length limit; the extended form
// has none.
std::wstring Extended(const std::wstring& path) {
    if (path.size() < MAX_PATH || path.starts_with(L"\\\\?\\")) return path;
    if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
    return path;
}

std::uint64_t SizeOf(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

// Keeps the system from asking for a missing disk while a volume is read.
class NoCriticalErrorPrompts {
public:
    NoCriticalErrorPrompts() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~NoCriticalErrorPrompts() { SetErrorMode(previous_); }

private:
    UINT previous_;
};

// Opening a listing can take seconds: Wine reads the whole folder first, and a network
// share may answer slowly. With a heartbeat the system is asked on a thread of its own,
// and the calling thread, the window's, beats until it answers.
HANDLE OpenListing(const std::wstring& pattern, WIN32_FIND_DATAW& data, Heartbeat* heartbeat) {
    const auto open = [&] {
        return FindFirstFileExW(Extended(pattern).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
    };
    if (!heartbeat) return open();
    std::future<HANDLE> opening = std::async(std::launch::async, open);
    while (opening.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) heartbeat->Beat();
    return opening.get();
}

}  // namespace

std::wstring WindowsFileSystem::CurrentDirectory() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);  // the size needed, terminating NUL included
    }
}

std::uint32_t WindowsFileSystem::EnterDirectory(const std::wstring& path) {
    return SetCurrentDirectoryW(path.c_str()) ? 0 : GetLastError();
}

void WindowsFileSystem::List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit) const {
    WIN32_FIND_DATAW data;
    const FindHandle find(OpenListing(pattern, data, heartbeat_));
    if (!find) return;
    do {
        visit({data.cFileName, data.dwFileAttributes, SizeOf(data.nFileSizeHigh, data.nFileSizeLow)});
    } while (FindNextFileW(find.get(), &data));
}

std::optional<std::uint32_t> WindowsFileSystem::Attributes(const std::wstring& path) const {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

std::optional<std::uint64_t> WindowsFileSystem::FileSize(const std::wstring& path) const {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Extended(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
}

std::uint32_t WindowsFileSystem::LogicalDrives() const { return GetLogicalDrives(); }

DriveType WindowsFileSystem::TypeOfDrive(wchar_t letter) const {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    switch (GetDriveTypeW(root)) {
        case DRIVE_REMOVABLE: return DriveType::Removable;
        case DRIVE_FIXED: return DriveType::Fixed;
        case DRIVE_REMOTE: return DriveType::Network;
        case DRIVE_CDROM: return DriveType::CdRom;
        case DRIVE_RAMDISK: return DriveType::RamDisk;
        case DRIVE_NO_ROOT_DIR: return DriveType::NoRootFolder;
        default: return DriveType::Unknown;
    }
}

std::optional<VolumeInfo> WindowsFileSystem::Volume(const std::wstring& root) const {
    const NoCriticalErrorPrompts quiet;
    wchar_t label[MAX_PATH + 1];
    DWORD flags = 0;
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, &flags, nullptr, 0))
        return std::nullopt;
    return VolumeInfo{label, (flags & FILE_CASE_PRESERVED_NAMES) != 0, (flags & FILE_CASE_SENSITIVE_SEARCH) != 0};
}

std::optional<std::wstring> WindowsFileSystem::RemoteName(wchar_t letter) const {
    const wchar_t local[] = {letter, L':', L'\0'};
    std::wstring remote(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(remote.size());
        const DWORD result = WNetGetConnectionW(local, remote.data(), &length);
        if (result == ERROR_MORE_DATA) {
            remote.resize(length);
            continue;
        }
        if (result != NO_ERROR) return std::nullopt;
        remote.resize(remote.find(L'\0'));
        return remote;
    }
}

}  // namespace quorvel
