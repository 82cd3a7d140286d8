#include "listing/list_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/cp1251_literal.h"

namespace quorvel {
namespace {

constexpr auto kFolderOpen = Cp1251(u8"Папка \"");
constexpr auto kHolds = Cp1251(u8"\" содержит ");
constexpr auto kFilesColon = Cp1251(u8" файла(ов):");
constexpr auto kHoldsNoFiles = Cp1251(u8"\" не содержит файлов.");
constexpr auto kTotal = Cp1251(u8"Всего ");
constexpr auto kFiles = Cp1251(u8" файла(ов)");
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kNameColumn = 32;
constexpr std::size_t kLineWidth = 45;

struct SizeDigits {
    char text[20];
    std::size_t length;
    SizeDigits(std::uint64_t size) {
        if (size == kUnknownSize) {
            text[0] = '?';
            length = 1;
        } else {
            length = static_cast<std::size_t>(std::to_chars(text, text + sizeof text, size).ptr - text);
        }
    }
    std::string_view View() const { return {text, length}; }
};

std::size_t SpacesBeforeSize(std::size_t nameLength, std::size_t sizeLength) {
    const std::size_t padded = std::max(nameLength, kNameColumn);
    const std::size_t fill = padded + sizeLength < kLineWidth ? kLineWidth - padded - sizeLength : 0;
    return padded - nameLength + fill;
}

// A control character in a name or in the folder path shows as "?", as a character
// outside the code page does: a CR or LF inside would split the line it stands on.
void ShowControlsAsQuestionMarks(char* first, char* last) {
    std::replace_if(first, last, [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
}

// Writes into a buffer sized beforehand, so that a list of a million lines is built
// without reallocation.
class Writer {
public:
    explicit Writer(char* at) : at_(at) {}
    void Put(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    // A name or the folder path, as the list shows it.
    void PutShown(std::string_view text) {
        char* const first = at_;
        Put(text);
        ShowControlsAsQuestionMarks(first, at_);
    }
    void Spaces(std::size_t count) {
        std::memset(at_, ' ', count);
        at_ += count;
    }

private:
    char* at_;
};

}  // namespace

std::string CountCaption(std::size_t count) {
    std::string caption(kTotal);
    caption += std::to_string(count);
    caption += kFiles;
    return caption;
}

std::string SizedLine(std::string_view name, std::uint64_t size) {
    const SizeDigits digits(size);
    std::string line(name);
    line.append(SpacesBeforeSize(name.size(), digits.length), ' ');
    line += digits.View();
    return line;
}

std::string ListText(std::string_view folder, const SortedNames& names,
                     const std::vector<std::uint64_t>* sizesByScan, Progress& progress) {
    const std::size_t count = names.Count();
    progress.Begin(WorkStage::MakingText, count);
    const std::string countText = std::to_string(count);
    if (count == 0) {
        std::string text(kFolderOpen);
        text += folder;
        ShowControlsAsQuestionMarks(text.data() + std::string_view(kFolderOpen).size(), text.data() + text.size());
        (text += kHoldsNoFiles) += kLineEnd;
        return text;
    }

    std::size_t length = std::string_view(kFolderOpen).size() + folder.size() + std::string_view(kHolds).size() +
                         countText.size() + std::string_view(kFilesColon).size() + kLineEnd.size();
    // The length does not depend on the order: the names are read as they lie in memory.
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t line = names.ScannedName(k).size();
        if (sizesByScan) {
            const std::size_t digits = SizeDigits((*sizesByScan)[k]).length;
            line += SpacesBeforeSize(line, digits) + digits;
        }
        length += line + kLineEnd.size();
    }

    std::string text(length, '\0');
    Writer out(text.data());
    out.Put(kFolderOpen);
    out.PutShown(folder);
    out.Put(kHolds);
    out.Put(countText);
    out.Put(kFilesColon);
    out.Put(kLineEnd);
    // In sorted order the names lie scattered in memory: each is asked for some lines
    // ahead, so that the waits for memory overlap.
    constexpr std::size_t kAhead = 16;
    // Steps are told in batches, which keeps the count off the loop's hot path.
    constexpr std::size_t kBatch = 4096;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kBatch == kBatch - 1) progress.Advance(kBatch);
        if (i + 2 * kAhead < count) names.PrefetchOffset(i + 2 * kAhead);
        if (i + kAhead < count) {
            names.PrefetchName(i + kAhead);
            if (sizesByScan) __builtin_prefetch(&(*sizesByScan)[names.ScanIndex(i + kAhead)]);
        }
        const std::string_view name = names.Name(i);
        out.PutShown(name);
        if (sizesByScan) {
            const SizeDigits digits((*sizesByScan)[names.ScanIndex(i)]);
            out.Spaces(SpacesBeforeSize(name.size(), digits.length));
            out.Put(digits.View());
        }
        out.Put(kLineEnd);
    }
    return text;
}

}  // namespace quorvel
