#pragma once
// What a rebuild makes of the listed folder: the count caption and the list text.

#include <string>

#include "listing/file_list.h"
#include "platform/locale_text.h"

namespace quorvel {

struct ListDocument {
    std::string countCaption;
    std::string text;  // every line ended by CR LF
};

// Lists the folder with these files; with their sizes when the listing holds them.
ListDocument BuildListDocument(const LocaleText& text, const std::wstring& folderPath, const ListedFiles& files);

}  // namespace quorvel
