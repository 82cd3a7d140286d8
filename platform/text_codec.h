#pragma once
// Between the UTF-16 text of Windows and the single-byte text the program shows and writes.

#include <string>
#include <string_view>

namespace quorvel {

// In the ANSI code page, with the system's replacement for what it cannot hold.
void AppendAnsi(std::wstring_view text, std::string& out);
// The program's own texts are Windows-1251 whatever the system's code page.
std::wstring FromCp1251(std::string_view text);

}  // namespace quorvel
