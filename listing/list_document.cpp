/*
 * Converts the folder path to single-byte text and builds the count caption and the list text,
 * with the size column only when the sizes are present.
 */
#include "listing/list_document.h"

#include "listing/list_text.h"

namespace quorvel {

ListDocument BuildListDocument(const LocaleText& text, const std::wstring& folderPath, const ListedFiles& files,
                               Progress& progress) {
    std::string folder;
    text.AppendAnsi(folderPath, folder);
    return {CountCaption(files.names.Count()),
            ListText(folder, files.names, files.sizes ? &*files.sizes : nullptr, progress)};
}

}  // namespace quorvel
