#pragma once
// The list's text: a header line naming the folder and the number of its files, then
// one line per file, optionally with its size right-aligned so that the line is 45
// characters wide. Every line ends with CR LF and holds no other control character: one
// in a name or in the folder path shows as "?". Single-byte text throughout.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "listing/sorted_names.h"
#include "platform/progress.h"

namespace quorvel {

// Shown as "?" in the size column: the file was gone by the time its size was looked up.
inline constexpr std::uint64_t kUnknownSize = std::numeric_limits<std::uint64_t>::max();

std::string CountCaption(std::size_t count);

// A sized line without its line end: the name filled with spaces to 32 characters, then
// as many spaces as bring the line to 45 characters with the size text at its end.
std::string SizedLine(std::string_view name, std::uint64_t size);

// The whole list text of a folder. sizesByScan, when given, holds each file's size by
// its scan index (SortedNames::ScanIndex) and turns the size column on. Each line made is
// a step of the progress.
std::string ListText(std::string_view folder, const SortedNames& names,
                     const std::vector<std::uint64_t>* sizesByScan, Progress& progress);

}  // namespace quorvel
