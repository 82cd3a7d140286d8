/*
 * Turns the outcomes of the file writer and the clipboard into the program's Error exceptions,
 * with one message for each kind of failure.
 */
#include "platform/list_output.h"

#include "platform/error.h"
#include "platform/clipboard.h"
#include "platform/file_writer.h"

namespace quorvel {
namespace {

// Because it is noreturn, it ends its case in the switches below without falling into the next
// case.
[[noreturn]] void CannotCreate(const std::wstring& path) { throw Error(L"Cannot create file " + path); }

}  // namespace

void SaveListText(const std::wstring& path, std::string_view text) {
    // Written returns quietly; the other two outcomes throw, and only the create message names the
    // path.
    switch (ReplaceFileContent(path, text)) {
        case WriteOutcome::Written: return;
        case WriteOutcome::CannotCreate: CannotCreate(path);
        case WriteOutcome::CannotWrite: throw Error(L"Failed to Save Stream");
    }
}

void CheckListFileName(const std::wstring& path) {
    if (path.empty()) CannotCreate(path);
}

void CopyListText(HWND owner, std::string_view text) {
    switch (PutTextOnClipboard(owner, text)) {
        case ClipboardOutcome::Done: return;
        case ClipboardOutcome::CannotOpen: throw Error(L"Cannot open clipboard");
        case ClipboardOutcome::OutOfMemory: throw Error(L"Out of memory");
    }
}

}  // namespace quorvel
