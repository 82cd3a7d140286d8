#include "app/command_line.h"

namespace quorvel {
namespace {

bool IsBlank(wchar_t c) { return c >= 0x01 && c <= 0x20; }

}  // namespace

Arguments::Arguments(std::wstring_view line) {
    std::size_t at = 0;
    for (;;) {
        // Blanks and control characters part the tokens; an empty pair of quotes where a
        // token would begin is skipped with them.
        for (;;) {
            while (at < line.size() && IsBlank(line[at])) ++at;
            if (line.substr(at, 2) != L"\"\"") break;
            at += 2;
        }
        std::wstring token;
        while (at < line.size() && !IsBlank(line[at])) {
            if (line[at] != L'"') {
                token += line[at++];
                continue;
            }
            // A quoted section runs to the next quote or to the end of the line.
            const std::size_t close = line.find(L'"', at + 1);
            const std::size_t end = close == std::wstring_view::npos ? line.size() : close;
            token += line.substr(at + 1, end - at - 1);
            at = close == std::wstring_view::npos ? end : close + 1;
        }
        // Only the end of the line, or a lone quote at its end, gives an empty token.
        if (token.empty()) break;
        tokens_.push_back(std::move(token));
    }
}

bool LeavesSizesOut(std::wstring_view flag) { return flag == L"n" || flag == L"N"; }

}  // namespace quorvel
