/*
 * Splits folder paths by backslashes after their drive part. The drive part is the first two
 * characters or, for a path that starts with two backslashes, everything up to the fourth
 * backslash.
 */
#include "listing/folder_path.h"

namespace quorvel {

std::optional<wchar_t> DriveLetterOf(std::wstring_view path) {
    if (path.size() < 2 || path[1] != L':') return std::nullopt;
    const wchar_t c = path[0];
    if ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) return c;
    return std::nullopt;
}

std::wstring_view DrivePart(std::wstring_view folderPath) {
    if (folderPath.substr(0, 2) == L"\\\\") {
        // \\server\share: up to the fourth backslash.
        std::size_t at = folderPath.find(L'\\', 2);
        // For \\srv\share\Docs the first find stops at 5 and the second at 11, giving \\srv\share.
        // With no fourth backslash the whole path is the drive part.
        if (at != std::wstring_view::npos) at = folderPath.find(L'\\', at + 1);
        return folderPath.substr(0, at);
    }
    return folderPath.substr(0, 2);
}

std::vector<std::wstring> FolderLevels(std::wstring_view folderPath) {
    const std::wstring_view drive = DrivePart(folderPath);
    std::vector<std::wstring> levels{std::wstring(drive) + L'\\'};
    std::wstring_view rest = folderPath.substr(drive.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'\\');
        // An empty piece, from a leading or doubled backslash, is skipped, so C:\Docs\A gives C:\,
        // Docs and A.
        if (end != 0) levels.emplace_back(rest.substr(0, end));
        if (end == std::wstring_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return levels;
}

std::wstring LevelPath(std::wstring_view folderPath, std::size_t level) {
    const std::wstring_view drive = DrivePart(folderPath);
    if (level == 0) return std::wstring(drive) + L'\\';
    // Up to, not including, the rest's (level+1)-th backslash.
    const std::wstring_view rest = folderPath.substr(drive.size());
    std::size_t end = std::wstring_view::npos;
    // For C:\Docs\A at level 1, the rest \Docs\A has backslashes at 0 and 5, so the path is
    // C:\Docs. Level 2 finds no third backslash and keeps the whole path.
    for (std::size_t from = 0, k = 0; k <= level; ++k, from = end + 1) {
        end = rest.find(L'\\', from);
        if (end == std::wstring_view::npos) break;
    }
    return std::wstring(drive) + std::wstring(rest.substr(0, end));
}

std::wstring ChildPath(std::wstring_view folderPath, std::wstring_view name) {
    std::wstring path(folderPath);
    if (path.empty() || path.back() != L'\\') path += L'\\';
    return path += name;
}

bool SameFolderIgnoringCase(const LocaleText& text, std::wstring_view a, std::wstring_view b) {
    return text.Compare(text.Lower(a), text.Lower(b), false) == 0;
}

}  // namespace quorvel
