#include "platform/list_output.h"

#include "platform/error.h"
#include "platform/clipboard.h"
#include "platform/file_writer.h"

namespace quorvel {

void SaveListText(const std::wstring& path, std::string_view text) {
    switch (ReplaceFileContent(path, text)) {
        case WriteOutcome::Written: return;
        case WriteOutcome::CannotCreate: throw Error(L"Cannot create file " + path);
        case WriteOutcome::CannotWrite: throw Error(L"Failed to Save Stream");
    }
}

void CopyListText(HWND owner, std::string_view text) {
    switch (PutTextOnClipboard(owner, text)) {
        case ClipboardOutcome::Done: return;
        case ClipboardOutcome::CannotOpen: throw Error(L"Cannot open clipboard");
        case ClipboardOutcome::OutOfMemory: throw Error(L"Out of memory");
    }
}

}  // namespace quorvel
