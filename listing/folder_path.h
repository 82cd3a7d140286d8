#pragma once
// Reading a folder path the way the folder view needs it: its drive part (C: or
// \\server\share), its levels, and the paths its entries open.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale_text.h"

namespace quorvel {

inline wchar_t AsciiLower(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

// The letter of "X:..." paths; none for network and other paths.
std::optional<wchar_t> DriveLetterOf(std::wstring_view path);

// "C:" for C:\Docs, "\\server\share" for \\server\share\Docs.
std::wstring_view DrivePart(std::wstring_view folderPath);

// The levels from the top: the drive part with a backslash, then each folder name.
std::vector<std::wstring> FolderLevels(std::wstring_view folderPath);

// The path of level i: the drive part and the path up to that level's folder.
std::wstring LevelPath(std::wstring_view folderPath, std::size_t level);

// The path of an item of the folder: one backslash between them.
std::wstring ChildPath(std::wstring_view folderPath, std::wstring_view name);

// Whether two folder paths name the same folder when letter case does not count: both
// lower-cased by the system's rules, then compared under the user's locale.
bool SameFolderIgnoringCase(const LocaleText& text, std::wstring_view a, std::wstring_view b);

}  // namespace quorvel
