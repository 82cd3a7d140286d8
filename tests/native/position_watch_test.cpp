/*
 * Checks PositionWatch against a plain model. A watch made for a position answers, for each key
 * added, whether that key would land at that position if it were inserted into a sorted list of
 * every key added so far.
 */
#include "listing/position_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quorvel {
namespace {

// Insertion into a sorted array, the slow way the watch stands in for.
std::vector<std::size_t> LandingsByInsertion(const std::vector<std::string>& keys, std::size_t position) {
    std::vector<std::string> sorted;
    std::vector<std::size_t> landings;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // lower_bound gives the index the new key takes; the keys are unique, so it never has to
        // break a tie.
        auto at = std::lower_bound(sorted.begin(), sorted.end(), keys[i]);
        if (static_cast<std::size_t>(at - sorted.begin()) == position) landings.push_back(i);
        sorted.insert(at, keys[i]);
    }
    return landings;
}

std::vector<std::size_t> LandingsByWatch(const std::vector<std::string>& keys, std::size_t position) {
    PositionWatch watch(position);
    std::vector<std::size_t> landings;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (watch.Add({keys[i], "same name"})) landings.push_back(i);
    return landings;
}

TEST(PositionWatch, AgreesWithInsertionIntoASortedList) {
    std::mt19937 random(7);
    // Each round feeds up to 400 unique keys, sorted, reversed or shuffled by round, so every
    // position meets ascending, descending and random arrivals, as well as empty lists.
    for (std::size_t position : {0u, 1u, 5u, 100u}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::string> keys;
            const int count = std::uniform_int_distribution<int>(0, 400)(random);
            for (int i = 0; i < count; ++i) keys.push_back(std::to_string(random() % 100000));
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            if (round % 3 == 1) std::reverse(keys.begin(), keys.end());
            if (round % 3 == 2) std::shuffle(keys.begin(), keys.end(), random);
            EXPECT_EQ(LandingsByWatch(keys, position), LandingsByInsertion(keys, position))
                << "position " << position << ", round " << round;
        }
    }
}

// Equal keys are ordered by name. At position 1, "b" lands at 0, "c" after it lands at 1, and "a"
// lands at 0 again, ahead of both.
TEST(PositionWatch, EqualKeysAreOrderedByName) {
    PositionWatch watch(1);
    EXPECT_FALSE(watch.Add({"k", "b"}));
    EXPECT_TRUE(watch.Add({"k", "c"}));
    EXPECT_FALSE(watch.Add({"k", "a"}));
}

}  // namespace
}  // namespace quorvel
