/*
 * Builds throwaway folders and files for tests that run under Wine, and reads back what the tests
 * check: file bytes, attributes, rights, the Linux mode, folder names and clipboard text. A
 * ScratchFolder makes a folder of its own under the temporary folder, hands out paths inside it
 * through operator/, Folder and File, and removes the whole tree through RemoveTree when it is
 * destroyed. Appearance builds on LinuxMode, which builds on LinuxPath, so it throws when not run
 * under Wine. HeaderLine, NoFilesLine and ExpectedList assemble the exact bytes a folder listing
 * should hold, in code page 1251, to compare with the program's own text.
 */
#include "tests/wine/scratch.h"

#include <aclapi.h>
#include <sddl.h>

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "listing/list_text.h"

namespace quorvel::testing {

ScratchFolder::ScratchFolder() {
    static int made = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The name joins the process id and a per-process counter, so two scratch folders alive at
    // once do not share a path, e.g. process 412 makes quorvel-412-1 and then quorvel-412-2.
    path_ = std::wstring(temp) + L"quorvel-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
    // A leftover of the same name, from an earlier process that had the same id, is removed before
    // the folder is made.
    RemoveTree(path_);
    if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("cannot make a scratch folder");
    // GetTempPath may give a short or differently written form; take the one the system reports.
    wchar_t full[MAX_PATH];
    GetFullPathNameW(path_.c_str(), MAX_PATH, full, nullptr);
    path_ = full;
}

ScratchFolder::~ScratchFolder() {
    wchar_t system[MAX_PATH];
    // The system folder serves as a current folder that lies outside the scratch tree.
    GetSystemDirectoryW(system, MAX_PATH);
    SetCurrentDirectoryW(system);  // a current folder inside would stay behind
    RemoveTree(path_);
}

std::wstring ScratchFolder::Folder(const std::wstring& relative) const {
    const std::wstring path = *this / relative;
    // The result is ignored, so an existing folder is accepted as it is; only the last level is
    // made, so a parent such as Docs must exist before Docs\Deep.
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

std::wstring ScratchFolder::File(const std::wstring& relative, const std::string& bytes, DWORD attributes) const {
    const std::wstring path = *this / relative;
    // CREATE_ALWAYS empties an existing file of the same name, and sharing 0 keeps other opens out
    // while the bytes go in.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a scratch file");
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    // Attributes are applied only after the content is written and the handle closed, so a
    // read-only attribute cannot stand in the way of the write; zero leaves the file normal.
    if (attributes) {
        SetFileAttributesW(path.c_str(), attributes);
        // The attribute must have taken: on a file system without extended attributes
        // Wine drops hidden and system silently.
        if ((GetFileAttributesW(path.c_str()) & attributes) != attributes)
            throw std::runtime_error("the file system did not keep the file attributes");
    }
    return path;
}

std::wstring SparseFile(const std::wstring& path, std::uint64_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    // Moving the pointer past the end and setting the end there gives the file its length without
    // writing any data, e.g. a size of 4294967301 makes a file of 4 GiB plus 5 bytes.
    SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    return path;
}

std::string ReadBytes(const std::wstring& path) {
    // Read and write sharing let it read a file that another handle still holds open for writing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(no file)";
    std::string bytes;
    char buffer[65536];
    // The loop ends at the end of the file, where ReadFile succeeds with zero bytes, or on a
    // failed read.
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

void Overwrite(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open a test file");
    DWORD written = 0;
    // OPEN_ALWAYS opens an existing file rather than making a new one, and SetEndOfFile then cuts
    // any old tail, e.g. a 10-byte file given 4 bytes ends at 4.
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && SetEndOfFile(file);
    CloseHandle(file);
    // The handle is closed before the throw, so a failed write leaves no handle open.
    if (!whole) throw std::runtime_error("cannot write a test file");
}

std::string Appearance(const std::wstring& path) {
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Asking only for READ_CONTROL and FILE_READ_ATTRIBUTES, with every sharing mode, lets it look
    // at a file that another program holds open, without reading its content.
    HANDLE file =
        CreateFileW(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, kAnySharing, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(no file)";
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(file, &info);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    wchar_t* text = nullptr;
    constexpr SECURITY_INFORMATION kOwnerAndRights = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    // Owner and access list become one SDDL string; when either call fails, text stays null and
    // the result says no security.
    if (GetSecurityInfo(file, SE_FILE_OBJECT, kOwnerAndRights, nullptr, nullptr, nullptr, nullptr, &descriptor) ==
        ERROR_SUCCESS)
        ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, kOwnerAndRights, &text,
                                                             nullptr);
    CloseHandle(file);
    char attributes[16];
    // The attributes print in hex, e.g. 0x20 for a file with only the archive attribute.
    wsprintfA(attributes, "0x%lx", info.dwFileAttributes);
    char mode[16] = "";
    // Octal, as Linux shows modes, e.g. 0100644 prints as 100644; the last byte keeps the
    // terminating NUL from the initializer.
    std::to_chars(mode, mode + sizeof mode - 1, LinuxMode(path), 8);
    const std::string appearance = std::string("attributes ") + attributes + ", links " +
                                   std::to_string(info.nNumberOfLinks) + ", " + (text ? Ansi(text) : "no security") +
                                   ", mode " + mode;
    LocalFree(text);
    LocalFree(descriptor);
    return appearance;
}

std::string LinuxPath(const std::wstring& path) {
    using UnixName = char*(__cdecl*)(const wchar_t*);
    // wine_get_unix_file_name is looked up at run time because only Wine's kernel32 exports it;
    // without it there is no Linux path to find.
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName) throw std::runtime_error("not under Wine: no Linux path");
    char* name = unixName(path.c_str());
    if (!name) return {};
    std::string linuxPath = name;
    // The name is allocated on the process heap, so it is copied into the string before HeapFree
    // releases it.
    HeapFree(GetProcessHeap(), 0, name);
    return linuxPath;
}

// Under Wine a file's rights are its Linux mode, of which no Windows call reports more than
// a part. The tests run as a 32-bit Linux process, which may ask Linux itself.
unsigned LinuxMode(const std::wstring& path) {
    const std::string name = LinuxPath(path);
    if (name.empty()) return 0;
    constexpr int kStat64 = 195;  // the system call of 32-bit Linux
    alignas(8) unsigned char status[128] = {};  // struct stat64: st_mode at byte 16
    int result;
    // The 32-bit system call takes its number in eax, the path in ebx and the buffer in ecx, and
    // returns 0 or a negative error in eax; the memory clobber tells the compiler the buffer was
    // written.
    asm volatile("int $0x80" : "=a"(result) : "a"(kStat64), "b"(name.c_str()), "c"(status) : "memory");
    unsigned mode = 0;
    // On any error the mode stays 0, the same value as for a path with no Linux name.
    if (result == 0) std::memcpy(&mode, status + 16, sizeof mode);
    return mode;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::wstring> NamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    // The pattern folder\* asks for every entry; when the search cannot start, e.g. for a missing
    // folder, the list comes back empty.
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}

std::string Ansi(const std::wstring& text) {
    // Room for three bytes per character is made first, then the string is cut to the length
    // WideCharToMultiByte reports, or to empty when it fails.
    std::string out(text.size() * 3, '\0');
    out.resize(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(),
                                   static_cast<int>(out.size()), nullptr, nullptr));
    return out;
}

std::string ClipboardBytes() {
    std::string bytes = "(nothing)";
    // Each outcome has its own text: (cannot open) when the clipboard cannot be opened, (nothing)
    // when it holds no plain text.
    if (!OpenClipboard(nullptr)) return "(cannot open)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // The block is copied by its allocated size, not up to its first NUL.
        bytes.assign(static_cast<const char*>(GlobalLock(data)), GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

void RemoveTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    // Attributes are cleared first so that a read-only file or folder can be deleted.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    // Children go before their folder, since RemoveDirectoryW removes only an empty folder.
    for (const std::wstring& name : NamesIn(path)) RemoveTree(path + L"\\" + name);
    RemoveDirectoryW(path.c_str());
}

std::string HeaderLine(const std::string& folder, std::size_t count) {
    // Папка "..." содержит N файла(ов):
    return "\xCF\xE0\xEF\xEA\xE0 \"" + folder + "\" \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 " + std::to_string(count) +
           " \xF4\xE0\xE9\xEB\xE0(\xEE\xE2):\r\n";
}

std::string NoFilesLine(const std::string& folder) {
    // Папка "..." не содержит файлов.
    return "\xCF\xE0\xEF\xEA\xE0 \"" + folder + "\" \xED\xE5 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xF4\xE0\xE9\xEB\xEE\xE2.\r\n";
}

std::string ExpectedList(const std::wstring& folder, const std::vector<ListedFile>& files, bool sizes) {
    // An empty file list gives only the no-files line, with no header.
    if (files.empty()) return NoFilesLine(Ansi(folder));
    std::string text = HeaderLine(Ansi(folder), files.size());
    // Each line ends in CRLF; with sizes the line comes from SizedLine, e.g. files a and b without
    // sizes give the header for 2 followed by a\r\nb\r\n.
    for (const ListedFile& file : files) text += (sizes ? SizedLine(file.name, file.size) : file.name) + "\r\n";
    return text;
}

}  // namespace quorvel::testing
