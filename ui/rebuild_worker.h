#pragma once
// The window's rebuilds run here, on a thread of their own, one at a time, so that the
// window's thread stays free to paint, to show how far the work got, to take a close and
// to let the user go elsewhere meanwhile. What a rebuild made is handed back to the
// window's thread, which shows it: the subfolders as soon as the read has them, the list
// with its lines found once it is made.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "listing/list_job.h"
#include "platform/services.h"
#include "ui/text_view/text_lines.h"

namespace quorvel {

// How far the rebuild that runs got.
struct RebuildProgress {
    WorkStage stage = WorkStage::ReadingFolder;
    std::size_t done = 0;
    std::size_t total = 0;  // 0 when not known beforehand
    std::chrono::steady_clock::duration inStage{};  // since the stage began
    bool hourglass = false;  // the scan asks for the hourglass
};

// A finished list, with the starts of its lines, found where the list was made.
struct RebuiltList {
    ListResult list;
    TextLines lines;
};

class RebuildWorker {
public:
    // The work reaches the system through the files and text of the services.
    explicit RebuildWorker(Services& services) : services_(services) {}
    // Calls off the rebuild that runs, and waits until its thread is gone.
    ~RebuildWorker() { Stop(); }
    RebuildWorker(const RebuildWorker&) = delete;
    RebuildWorker& operator=(const RebuildWorker&) = delete;

    // ready runs on the worker's thread whenever something waits to be taken (subfolders,
    // the list, an error), and at once when something waits already: it makes the window's
    // thread come for it, by a posted message. A rebuild may start before the window that
    // takes its outcome is there.
    void SetReady(std::function<void()> ready);

    // Calls off the rebuild that runs, if any, and starts this one.
    void Start(ListJob job);
    // Whether the rebuild started last, its outcome not taken yet, is this job: it goes on.
    bool Runs(const ListJob& job) const { return running_ && job == job_; }
    // Calls off the rebuild that runs; nothing it made, taken or not, is handed over.
    void Stop();
    // A rebuild was started and its list, or its error, is not taken yet.
    bool Running() const { return running_; }
    RebuildProgress Progress() const;
    // On the window's thread, once ready has run. The subfolders the read met, once.
    std::optional<Subfolders> TakeSubfolders();
    // What the latest rebuild made; the error it raised is raised here. Nothing when it
    // is not there yet, or was called off.
    std::optional<RebuiltList> TakeResult();

private:
    using Outcome = std::variant<RebuiltList, std::exception_ptr>;
    struct Shared {
        std::atomic<WorkStage> stage{WorkStage::ReadingFolder};
        std::atomic<std::size_t> done{0}, total{0};
        std::atomic<std::chrono::steady_clock::rep> stageBegan{0};
        std::atomic<bool> hourglass{false};
    };
    class WorkProgress;
    class WorkPointer;
    void Run(const ListJob& job, std::stop_token stop);
    // Keeps what the rebuild made for the window's thread, and tells it.
    template <typename Handed>
    void Hand(std::optional<Handed>& slot, Handed handed);

    Services& services_;
    Shared shared_;
    mutable std::mutex mutex_;
    std::function<void()> ready_;             // under the mutex
    std::optional<Subfolders> subfolders_;    // under the mutex
    std::optional<Outcome> outcome_;          // under the mutex
    ListJob job_;  // the latest started
    bool running_ = false;
    std::jthread thread_;  // last: it goes first, and the rebuild with it
};

}  // namespace quorvel
