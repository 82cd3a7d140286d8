/*
 * Keeps the position+1 smallest names seen, sorted by Before, and reports a name that lands at the
 * watched index.
 */
#include "listing/position_watch.h"

#include <algorithm>

namespace quorvel {

bool PositionWatch::Add(const RankedName& name) {
    const std::size_t room = position_ + 1;
    // When full, a name not before the largest kept would land past the position, so it is
    // dropped: with position 2, three names are kept.
    if (smallest_.size() == room && !Before(name, smallest_.back().Ranked())) return false;
    auto at = std::lower_bound(smallest_.begin(), smallest_.end(), name,
                               [](const Kept& kept, const RankedName& n) { return Before(kept.Ranked(), n); });
    const std::size_t landed = static_cast<std::size_t>(at - smallest_.begin());
    smallest_.insert(at, Kept{std::string(name.key), std::string(name.name)});
    if (smallest_.size() > room) smallest_.pop_back();
    return landed == position_;
}

}  // namespace quorvel
