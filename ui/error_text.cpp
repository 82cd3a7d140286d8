/*
 * Turns a caught error into the box's text: the message is chosen by the error's type, then a full
 * stop is added where needed.
 */
#include "ui/error_text.h"

#include <new>

#include "platform/error.h"

namespace quorvel {

std::wstring MessageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error)) return own->Message();
    if (dynamic_cast<const std::bad_alloc*>(&error)) return L"Out of memory";
    const std::string what = error.what();
    // Each byte becomes one character as it stands, with no code page conversion.
    return std::wstring(what.begin(), what.end());
}

std::wstring ErrorBoxText(std::wstring_view message) {
    std::wstring text(message);
    if (!text.empty() && static_cast<unsigned>(text.back()) > L'.') text += L'.';
    return text;
}

}  // namespace quorvel
