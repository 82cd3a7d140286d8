/*
 * Ends an error message with a period unless its last character's code is at or below the
 * period's.
 */
#include "app/error_box_text.h"

namespace quorvel {

std::wstring ErrorBoxText(std::wstring_view message) {
    std::wstring text(message);
    if (!text.empty() && static_cast<unsigned>(text.back()) > L'.') text += L'.';
    return text;
}

}  // namespace quorvel
