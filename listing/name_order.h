#pragma once
// The order of listed names: the locale's case-ignoring sort key first, then the name's
// bytes, so that names the locale holds equal still come out in one fixed order.

#include <string_view>

namespace quorvel {

struct RankedName {
    std::string_view key;
    std::string_view name;
};

inline bool Before(const RankedName& a, const RankedName& b) {
    if (int c = a.key.compare(b.key); c != 0) return c < 0;
    return a.name < b.name;
}

}  // namespace quorvel
