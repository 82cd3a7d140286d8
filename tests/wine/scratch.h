#pragma once
// Real folders and files for the tests under Wine, and the expected list text pieces.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::testing {

// A new empty folder under the system's temporary folder, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    // Full path of a name inside the folder.
    std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }
    std::wstring Folder(const std::wstring& relative) const;
    std::wstring File(const std::wstring& relative, const std::string& bytes = "", DWORD attributes = 0) const;

private:
    std::wstring path_;
};

// A file of the given size whose bytes are never written: it takes no room on disk.
std::wstring SparseFile(const std::wstring& path, std::uint64_t size);
std::string ReadBytes(const std::wstring& path);
// Writes bytes as the whole content of the file, made when missing, without making an
// existing file a new one: its links, rights and attributes stay.
void Overwrite(const std::wstring& path, const std::string& bytes);
// What a user or another program sees of a file besides its content: its attributes, its
// number of links, its owner and rights, and its mode as Linux keeps it; "(no file)" when
// there is none.
std::string Appearance(const std::wstring& path);
// The path Linux knows the file by, under Wine; empty when there is none.
std::string LinuxPath(const std::wstring& path);
// The file's mode as Linux keeps it (type and permission bits); 0 when there is no file.
unsigned LinuxMode(const std::wstring& path);
bool Exists(const std::wstring& path);
// Names in the folder, in the system's order.
std::vector<std::wstring> NamesIn(const std::wstring& folder);
std::string Ansi(const std::wstring& text);
// The clipboard's plain text, its terminating NUL included.
std::string ClipboardBytes();
void RemoveTree(const std::wstring& path);

// The list text's own words, in Windows-1251.
std::string HeaderLine(const std::string& folder, std::size_t count);
std::string NoFilesLine(const std::string& folder);

struct ListedFile {
    std::string name;  // in the ANSI code page
    std::uint64_t size;
};
// The list text of a folder with these files, in their listed order.
std::string ExpectedList(const std::wstring& folder, const std::vector<ListedFile>& files, bool sizes);

}  // namespace quorvel::testing
