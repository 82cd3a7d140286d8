#pragma once
// The window's rebuilds run here, on a thread of their own, one at a time, so that the
// window's thread stays free to paint, to show how far the work got and to take a close.
// What a rebuild made is handed back to the window's thread, which shows it.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "listing/list_job.h"
#include "platform/services.h"

namespace quorvel {

// How far the rebuild that runs got.
struct RebuildProgress {
    WorkStage stage = WorkStage::ReadingFolder;
    std::size_t done = 0;
    std::size_t total = 0;  // 0 when not known beforehand
    bool hourglass = false;  // the scan asks for the hourglass
};

class RebuildWorker {
public:
    // ready runs on the worker's thread once a rebuild has ended, well or with an error:
    // it makes the window's thread come for the outcome (TakeResult), by a posted message.
    // The work reaches the system through the files and text of the services.
    RebuildWorker(Services& services, std::function<void()> ready);
    // Calls off the rebuild that runs, and waits until its thread is gone.
    ~RebuildWorker() { Stop(); }
    RebuildWorker(const RebuildWorker&) = delete;
    RebuildWorker& operator=(const RebuildWorker&) = delete;

    // Calls off the rebuild that runs, if any, and starts this one.
    void Start(ListJob job);
    // Calls off the rebuild that runs; its outcome is never handed over.
    void Stop();
    // A rebuild was started and its outcome is not taken yet.
    bool Running() const { return running_; }
    RebuildProgress Progress() const;
    // On the window's thread, once ready has run: what the latest rebuild made; the error
    // it raised is raised here. Nothing when it is not there yet, or was called off.
    std::optional<ListResult> TakeResult();

private:
    using Outcome = std::variant<ListResult, std::exception_ptr>;
    struct Shared {
        std::atomic<WorkStage> stage{WorkStage::ReadingFolder};
        std::atomic<std::size_t> done{0}, total{0};
        std::atomic<bool> hourglass{false};
    };
    class WorkProgress;
    class WorkPointer;
    void Run(const ListJob& job, unsigned generation, std::stop_token stop);

    Services& services_;
    std::function<void()> ready_;
    Shared shared_;
    std::mutex mutex_;
    unsigned generation_ = 0;  // of the latest rebuild; under the mutex
    std::optional<Outcome> outcome_;  // of the latest rebuild; under the mutex
    bool running_ = false;
    std::jthread thread_;  // last: it goes first, and the rebuild with it
};

}  // namespace quorvel
