#pragma once
// Splitting the command line into the program's arguments. The rules look only at
// characters up to 0x20 and at the double quote, so they serve UTF-16 text unchanged.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class Arguments {
public:
    explicit Arguments(std::wstring_view commandLine);

    // The number of arguments after the program's own name.
    std::size_t Count() const { return tokens_.empty() ? 0 : tokens_.size() - 1; }
    // Argument 1 and up; one that is not given reads as empty.
    std::wstring operator[](std::size_t index) const {
        return index >= 1 && index < tokens_.size() ? tokens_[index] : std::wstring();
    }

private:
    std::vector<std::wstring> tokens_;  // the program's name first
};

// The size flag: "n" in either letter case leaves the size column out; anything else keeps it.
bool LeavesSizesOut(std::wstring_view flag);

}  // namespace quorvel
