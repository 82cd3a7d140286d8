/*
 * Implements the file system interface on Win32 calls. Paths that may be long are first given the
 * extended prefix. A listing is opened either on the calling thread or, when the work can be
 * called off, on a detached thread that the caller polls; after that its entries are read on the
 * calling thread, with one progress step per entry.
 */
#include "platform/windows_file_system.h"

#include <windows.h>
#include <winnetwk.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

// For example, high 1 and low 5 give 4294967301.
std::uint64_t SizeOf(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

// Keeps the system from asking for a missing disk while a volume is read.
class NoCriticalErrorPrompts {
public:
    // SetErrorMode returns the mode it replaces, and the destructor puts that mode back, so the
    // change lasts only for this scope.
    NoCriticalErrorPrompts() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~NoCriticalErrorPrompts() { SetErrorMode(previous_); }

private:
    UINT previous_;
};

// Opening a listing can take seconds: Wine reads the whole folder first, and a network
// share may answer slowly. Work that may be called off asks the system on a thread of its
// own and waits in short steps; called off, it leaves that thread to close what it opens.
class ListingOpener {
public:
    // The state is shared so that it outlives the opener if the wait is called off; the thread
    // keeps its own pointer to it.
    explicit ListingOpener(const std::wstring& pattern) : state_(std::make_shared<State>()) {
        std::thread([state = state_, pattern = Extended(pattern)] {
            WIN32_FIND_DATAW data;
            FindHandle find(Open(pattern, data));
            const std::lock_guard lock(state->mutex);
            // The thread checks this under the same mutex the destructor takes to set it. So
            // either the waiter receives the handle or this thread closes it, never both.
            if (state->abandoned) return;  // the handle closes here
            state->find = std::move(find);
            state->data = data;
            state->done = true;
            state->opened.notify_one();
        }).detach();
    }
    ~ListingOpener() {
        const std::lock_guard lock(state_->mutex);
        state_->abandoned = true;
    }
    ListingOpener(const ListingOpener&) = delete;
    ListingOpener& operator=(const ListingOpener&) = delete;

    FindHandle Wait(Progress& progress, WIN32_FIND_DATAW& data) {
        std::unique_lock lock(state_->mutex);
        // Waits in 20 ms steps and drops the lock between them, so that ThrowIfStopped can throw
        // WorkStopped without holding it. The unwinding then runs the destructor, which marks the
        // state abandoned.
        while (!state_->opened.wait_for(lock, std::chrono::milliseconds(20), [&] { return state_->done; })) {
            lock.unlock();
            progress.ThrowIfStopped();
            lock.lock();
        }
        data = state_->data;
        return std::move(state_->find);
    }

    static HANDLE Open(const std::wstring& pattern, WIN32_FIND_DATAW& data) {
        return FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool done = false, abandoned = false;
        FindHandle find;
        WIN32_FIND_DATAW data;
    };
    std::shared_ptr<State> state_;
};

FindHandle OpenListing(const std::wstring& pattern, WIN32_FIND_DATAW& data, Progress& progress) {
    // Work that cannot be called off opens the listing directly, with no thread.
    if (!progress.MayStop()) return FindHandle(ListingOpener::Open(Extended(pattern), data));
    return ListingOpener(pattern).Wait(progress, data);
}

}  // namespace

std::wstring WindowsFileSystem::CurrentDirectory() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
        // A return below the buffer size is the length without the NUL. Otherwise it is the size
        // needed: for a buffer of 260 and a 300-character folder it returns 301, the buffer grows
        // and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);  // the size needed, terminating NUL included
    }
}

std::uint32_t WindowsFileSystem::EnterDirectory(const std::wstring& path) {
    // Returns 0 on success, otherwise the system's error code.
    return SetCurrentDirectoryW(path.c_str()) ? 0 : GetLastError();
}

void WindowsFileSystem::List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit,
                             Progress& progress) const {
    WIN32_FIND_DATAW data;
    const FindHandle find = OpenListing(pattern, data, progress);
    // When the listing cannot be opened, nothing is visited.
    if (!find) return;
    do {
        // The step comes before each visit, so work called off throws before it visits another
        // entry, and the find handle is closed by its owner.
        progress.Step();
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
    // Unlike Attributes, the size lookup uses the extended form, so long paths reach the file.
    if (!GetFileAttributesExW(Extended(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
}

// A bit mask of the drives present, where bit 0 is A and bit 2 is C.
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
        // DRIVE_UNKNOWN and any other value map to Unknown.
        default: return DriveType::Unknown;
    }
}

std::optional<VolumeInfo> WindowsFileSystem::Volume(const std::wstring& root) const {
    // An empty removable drive then fails quietly here instead of prompting for a disk.
    const NoCriticalErrorPrompts quiet;
    wchar_t label[MAX_PATH + 1];
    DWORD flags = 0;
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, &flags, nullptr, 0))
        return std::nullopt;
    // Only two flags are kept: whether the volume preserves the case of names and whether it
    // searches case-sensitively.
    return VolumeInfo{label, (flags & FILE_CASE_PRESERVED_NAMES) != 0, (flags & FILE_CASE_SENSITIVE_SEARCH) != 0};
}

std::optional<std::wstring> WindowsFileSystem::RemoteName(wchar_t letter) const {
    const wchar_t local[] = {letter, L':', L'\0'};
    std::wstring remote(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(remote.size());
        const DWORD result = WNetGetConnectionW(local, remote.data(), &length);
        // ERROR_MORE_DATA puts the needed length into length, so the buffer grows to that length
        // and the call is made again.
        if (result == ERROR_MORE_DATA) {
            remote.resize(length);
            continue;
        }
        if (result != NO_ERROR) return std::nullopt;
        // The name is cut at its terminating NUL, because the buffer may be longer than the name.
        remote.resize(remote.find(L'\0'));
        return remote;
    }
}

}  // namespace quorvel
