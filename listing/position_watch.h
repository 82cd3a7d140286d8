#pragma once
// Tells whether a name, as it arrives, lands at one given position of the sorted list
// of all names seen so far. Only the position+1 smallest names can decide that, so the
// scan can sort once at the end and still know the moment a name lands at position 100.

#include <cstddef>
#include <string>
#include <vector>

#include "listing/name_order.h"

namespace quorvel {

class PositionWatch {
public:
    explicit PositionWatch(std::size_t position) : position_(position) {}

    // Adds the name; true when it lands exactly at the watched position.
    bool Add(const RankedName& name);

private:
    struct Kept {
        std::string key;
        std::string name;
        RankedName Ranked() const { return {key, name}; }
    };
    std::size_t position_;
    std::vector<Kept> smallest_;  // sorted, at most position_ + 1
};

}  // namespace quorvel
