#include "platform/sibling_path.h"

namespace quorvel {

std::wstring SiblingPath(std::wstring_view path, std::wstring_view name) {
    std::size_t cut = path.find_last_of(L"\\/");
    if (cut != std::wstring_view::npos)
        ++cut;
    else if (path.size() >= 2 && path[1] == L':')
        cut = 2;
    else
        cut = 0;
    return std::wstring(path.substr(0, cut)) + std::wstring(name);
}

}  // namespace quorvel
