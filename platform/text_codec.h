#pragma once
// Between the UTF-16 text of Windows and the single-byte text the program shows and writes.

#include <string>
#include <string_view>

namespace quorvel {

// In the ANSI code page, with the system's replacement for what it cannot hold.
void AppendAnsi(std::wstring_view text, std::string& out);
// Text in the ANSI code page as UTF-16, into a buffer of at least ansi.size() units; gives
// the units written.
std::size_t WidenAnsi(std::string_view ansi, wchar_t* out, std::size_t room);
// The program's own texts are Windows-1251 whatever the system's code page.
std::wstring FromCp1251(std::string_view text);

}  // namespace quorvel
