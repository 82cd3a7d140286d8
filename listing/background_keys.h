#pragma once
// Makes the sort keys of names on a second thread while the scan goes on reading the
// folder, in batches as the names arrive, so that when the read ends little of the sort
// is left. The thread ends when the work is called off, when it meets an error (the names
// it did not finish are left to the caller) and with the object; it never outlives it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "listing/name_keys.h"
#include "platform/progress.h"

namespace quorvel {

class BackgroundKeys {
public:
    // The keys are made into `keys`, which nothing else touches until Finish returns.
    BackgroundKeys(NameKeys& keys, Progress& progress);
    ~BackgroundKeys();
    BackgroundKeys(const BackgroundKeys&) = delete;
    BackgroundKeys& operator=(const BackgroundKeys&) = delete;

    // Hands over the names from a scan index on, the indexes following those given before.
    // Their bytes must stay where they are until Finish.
    void Give(std::uint32_t first, std::vector<std::string_view> names);
    // Waits for the thread and gives the keys it made, in pieces, in scan order: those of
    // the names from index 0 up to some index, all given unless the work broke off.
    std::vector<std::vector<KeyedName>> Finish();

private:
    struct Batch {
        std::uint32_t first = 0;
        std::vector<std::string_view> names;
    };
    void Run(const std::stop_token& stop);
    // The piece to keep so many more keys in.
    std::vector<KeyedName>& RoomFor(std::size_t keys);

    NameKeys& keys_;
    Progress& progress_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::deque<Batch> batches_;
    bool ended_ = false;
    std::vector<std::vector<KeyedName>> made_;
    std::jthread thread_;
};

}  // namespace quorvel
