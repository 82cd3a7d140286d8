// Fuzzes the command-line splitter: any line splits without fault into non-empty
// arguments free of quotes, and quoting those arguments gives them back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring line;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const wchar_t unit = static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
        if (unit != 0) line += unit;  // a command line holds no NUL
    }
    const quorvel::Arguments arguments(line);
    std::wstring quoted = L"program";
    for (std::size_t i = 1; i <= arguments.Count(); ++i) {
        const std::wstring argument = arguments[i];
        if (argument.empty() || argument.find(L'"') != std::wstring::npos) std::abort();
        quoted += L" \"" + argument + L"\"";
    }
    const quorvel::Arguments again(quoted);
    if (again.Count() != arguments.Count()) std::abort();
    for (std::size_t i = 1; i <= arguments.Count(); ++i)
        if (again[i] != arguments[i]) std::abort();
    return 0;
}
