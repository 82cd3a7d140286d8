/*
 * Converts between UTF-16 and single-byte code pages through the system's conversion calls.
 */
#include "platform/text_codec.h"

#include <windows.h>

namespace quorvel {

void AppendAnsi(std::wstring_view text, std::string& out) {
    if (text.empty()) return;
    const std::size_t start = out.size();
    // Three bytes hold any UTF-16 unit in any ANSI code page.
    out.resize(start + text.size() * 3);
    const int written = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data() + start,
                                            static_cast<int>(text.size() * 3), nullptr, nullptr);
    // Shrinks to what was actually written; a failed conversion returns 0 and leaves out as it
    // was.
    out.resize(start + written);
}

std::size_t WidenAnsi(std::string_view ansi, wchar_t* out, std::size_t room) {
    if (ansi.empty() || room == 0) return 0;
    // Empty input or no room gives 0 without calling the system, and so does a failed conversion.
    return static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), out, static_cast<int>(room)));
}

std::wstring FromCp1251(std::string_view text) {
    // A single-byte code page gives one UTF-16 unit per byte, so text.size() units are enough.
    std::wstring wide(text.size(), L'\0');
    if (text.empty()) return wide;
    wide.resize(MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

}  // namespace quorvel
