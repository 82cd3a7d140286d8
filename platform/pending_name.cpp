#include "platform/pending_name.h"

#include <algorithm>

#include "platform/sibling_path.h"

namespace quorvel {
namespace {

constexpr std::wstring_view kStart = L"~qv-";
constexpr std::size_t kNumberAndEnd = 13;  // "-XXXXXXXX.tmp"
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestPath = 259;  // MAX_PATH without its terminating zero

// The length of a folder path as a person or an older program writes it: without the
// prefix of the extended form, which the system puts before a path it reports.
std::size_t PlainLength(std::wstring_view folder) {
    if (folder.starts_with(L"\\\\?\\UNC\\")) return folder.size() - 6;  // "\\?\UNC\" is "\\"
    if (folder.starts_with(L"\\\\?\\")) return folder.size() - 4;
    return folder.size();
}

// The formatter is our own: the system's lives in the library of the windows, which a run
// that shows none would load for it.
std::wstring Hexadecimal(std::uint32_t number) {
    std::wstring digits(8, L'0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number >>= 4)
        *digit = L"0123456789abcdef"[number & 15];
    return digits;
}

}  // namespace

std::wstring PendingPathBeside(std::wstring_view path, std::uint32_t number) {
    const std::wstring folder = SiblingPath(path, L"");
    std::wstring_view name = path.substr(folder.size());
    const std::size_t fixed = kStart.size() + kNumberAndEnd;
    const std::size_t plainFolder = PlainLength(folder);
    const std::size_t room =
        std::min(kLongestName, plainFolder < kLongestPath ? kLongestPath - plainFolder : 0);
    std::size_t kept = std::min(name.size(), room > fixed ? room - fixed : 0);
    // Never half a character: a pair of UTF-16 units goes whole or not at all.
    if (kept > 0 && kept < name.size() && name[kept - 1] >= 0xD800 && name[kept - 1] <= 0xDBFF) --kept;
    name = name.substr(0, kept);
    return folder + std::wstring(kStart) + std::wstring(name) + L"-" + Hexadecimal(number) + L".tmp";
}

}  // namespace quorvel
