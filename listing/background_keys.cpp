#include "listing/background_keys.h"

#include <algorithm>

namespace quorvel {

BackgroundKeys::BackgroundKeys(NameKeys& keys, Progress& progress)
    : keys_(keys), progress_(progress), thread_([this](std::stop_token stop) { Run(stop); }) {}

BackgroundKeys::~BackgroundKeys() {
    thread_.request_stop();
    Finish();
}

void BackgroundKeys::Give(std::uint32_t first, std::vector<std::string_view> names) {
    {
        const std::lock_guard lock(mutex_);
        batches_.push_back({first, std::move(names)});
    }
    given_.notify_one();
}

std::vector<std::vector<KeyedName>> BackgroundKeys::Finish() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    given_.notify_one();
    if (thread_.joinable()) thread_.join();
    return std::move(made_);
}

// Pieces of this many keys are large enough for the system to give their memory back
// when they are freed, where the small blocks of a heap stay with the process.
constexpr std::size_t kPiece = 32768;

std::vector<KeyedName>& BackgroundKeys::RoomFor(std::size_t keys) {
    if (made_.empty() || made_.back().capacity() - made_.back().size() < keys) {
        std::vector<KeyedName> piece;
        piece.reserve(std::max(kPiece, keys));
        made_.push_back(std::move(piece));
    }
    return made_.back();
}

void BackgroundKeys::Run(const std::stop_token& stop) {
    std::vector<KeyedName>* piece = nullptr;
    std::size_t batchStart = 0;  // in the piece
    try {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(mutex_);
                given_.wait(lock, [&] { return !batches_.empty() || ended_; });
                if (batches_.empty()) return;
                batch = std::move(batches_.front());
                batches_.pop_front();
            }
            piece = nullptr;  // the batches before are whole
            piece = &RoomFor(batch.names.size());
            batchStart = piece->size();
            for (std::size_t i = 0; i < batch.names.size(); ++i) {
                if (stop.stop_requested()) throw WorkStopped();
                progress_.ThrowIfStopped();
                piece->push_back(keys_.Make(batch.first + static_cast<std::uint32_t>(i), batch.names[i]));
            }
        }
    } catch (...) {
        // Called off, or out of memory: the keys of a batch left unfinished go, and the
        // caller makes those that are missing, meeting the same on its own thread.
        if (piece) piece->resize(batchStart);
    }
}

}  // namespace quorvel
