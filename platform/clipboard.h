#pragma once
// Putting single-byte text on the clipboard.

#include <windows.h>

#include <string_view>

namespace quorvel {

enum class ClipboardOutcome { Done, CannotOpen, OutOfMemory };

// Replaces the clipboard's content with the text in the plain-text format, tagged with
// the system's locale so that Unicode programs read it in the ANSI code page.
ClipboardOutcome PutTextOnClipboard(HWND owner, std::string_view text);

}  // namespace quorvel
