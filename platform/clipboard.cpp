/*
 * Replaces the clipboard's content with a text and its locale. The clipboard is opened for the
 * owner window and closed when the scope ends, on every return, then emptied. Two movable global
 * blocks are handed over: the text with a terminating zero, and the system's locale identifier
 * under CF_LOCALE. Hand gives a block to the clipboard only when SetClipboardData takes it.
 */
#include "platform/clipboard.h"

#include <cstring>

#include "platform/handles.h"

namespace quorvel {
namespace {

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner)) {}
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    explicit operator bool() const { return open_; }

private:
    BOOL open_;
};

GlobalMemory Block(const void* bytes, std::size_t size, std::size_t room) {
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, room));
    if (!memory) return memory;
    void* at = GlobalLock(memory.get());
    // The room past the copied bytes stays zero: for the text, room is size plus one, so "abc"
    // gets 4 bytes and the last one ends the string.
    std::memset(at, 0, room);
    std::memcpy(at, bytes, size);
    GlobalUnlock(memory.get());
    return memory;
}

// The clipboard owns a block once it has taken it.
bool Hand(UINT format, GlobalMemory block) {
    if (!block || !SetClipboardData(format, block.get())) return false;
    block.release();
    return true;
}

}  // namespace

ClipboardOutcome PutTextOnClipboard(HWND owner, std::string_view text) {
    const OpenClipboardScope clipboard(owner);
    if (!clipboard) return ClipboardOutcome::CannotOpen;
    EmptyClipboard();
    const LCID locale = GetSystemDefaultLCID();
    // The second block is only asked for once the first has been taken, so a failed text block
    // leaves the clipboard emptied and no locale handed.
    if (!Hand(CF_TEXT, Block(text.data(), text.size(), text.size() + 1)) ||
        !Hand(CF_LOCALE, Block(&locale, sizeof locale, sizeof locale)))
        return ClipboardOutcome::OutOfMemory;
    return ClipboardOutcome::Done;
}

}  // namespace quorvel
