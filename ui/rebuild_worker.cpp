/*
 * Runs one ListJob at a time on a jthread and passes what it makes back to the window's thread
 * under a mutex. Start stops any earlier run, resets the shared counters and launches Run, which
 * routes the job's progress and hourglass requests into atomics that Progress reads. Subfolders
 * and the final outcome, a list or an exception, are stored by Hand, which then calls the ready
 * callback. TakeSubfolders and TakeResult empty those slots. A stop request comes out as
 * WorkStopped at the job's next progress step, and then nothing is handed.
 */
#include "ui/rebuild_worker.h"

#include <utility>

namespace quorvel {
namespace {
// The tick count fits in an atomic; Progress turns it back into a duration.
std::chrono::steady_clock::rep Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
}  // namespace

// Counts the steps for the window to show, and calls the work off at its next step.
class RebuildWorker::WorkProgress : public quorvel::Progress {
public:
    WorkProgress(Shared& shared, std::stop_token stop) : shared_(shared), stop_(std::move(stop)) {}
    // Each stage restarts the count and the clock, and is a point where a stop is noticed.
    void Begin(WorkStage stage, std::size_t steps) override {
        shared_.done.store(0, std::memory_order_relaxed);
        shared_.total.store(steps, std::memory_order_relaxed);
        shared_.stageBegan.store(Now(), std::memory_order_relaxed);
        shared_.stage.store(stage, std::memory_order_relaxed);
        ThrowIfStopped();
    }
    void Advance(std::size_t steps) override {
        shared_.done.fetch_add(steps, std::memory_order_relaxed);
        ThrowIfStopped();
    }
    bool MayStop() const override { return true; }
    void ThrowIfStopped() override {
        if (stop_.stop_requested()) throw WorkStopped();
    }

private:
    Shared& shared_;
    std::stop_token stop_;
};

// The hourglass that the scan asks for, for the window to show over itself.
class RebuildWorker::WorkPointer : public MousePointer {
public:
    static constexpr Shape kArrow = 0, kHourglass = 1;
    explicit WorkPointer(Shared& shared) : shared_(shared) {}
    Shape Current() const override { return shared_.hourglass ? kHourglass : kArrow; }
    void Set(Shape shape) override { shared_.hourglass = shape == kHourglass; }
    void ShowHourglass() override { shared_.hourglass = true; }

private:
    Shared& shared_;
};

void RebuildWorker::SetReady(std::function<void()> ready) {
    bool waiting;
    {
        const std::lock_guard lock(mutex_);
        ready_ = ready;
        waiting = subfolders_ || outcome_;
    }
    // ready runs after the lock is released, so the mutex is not held while it runs.
    if (ready && waiting) ready();
}

void RebuildWorker::Start(ListJob job) {
    // Stop joins the earlier thread first, so the resets below and the new job_ never meet a run
    // still writing them.
    Stop();
    shared_.stage = WorkStage::ReadingFolder;
    shared_.done = shared_.total = 0;
    shared_.stageBegan = Now();
    shared_.hourglass = false;
    job_ = std::move(job);
    running_ = true;
    thread_ = std::jthread([this](std::stop_token stop) { Run(job_, std::move(stop)); });
}

void RebuildWorker::Stop() {
    if (thread_.joinable()) {
        // The stop makes the job's next progress step throw WorkStopped; join waits for Run to
        // return.
        thread_.request_stop();
        thread_.join();
    }
    const std::lock_guard lock(mutex_);
    // Cleared after the join: a ready message already posted then finds empty slots.
    subfolders_.reset();
    outcome_.reset();
    running_ = false;
    shared_.hourglass = false;
}

RebuildProgress RebuildWorker::Progress() const {
    const auto began = std::chrono::steady_clock::duration(shared_.stageBegan.load(std::memory_order_relaxed));
    return {shared_.stage.load(std::memory_order_relaxed), shared_.done.load(std::memory_order_relaxed),
            shared_.total.load(std::memory_order_relaxed),
            std::chrono::steady_clock::now().time_since_epoch() - began, shared_.hourglass.load()};
}

std::optional<Subfolders> RebuildWorker::TakeSubfolders() {
    const std::lock_guard lock(mutex_);
    return std::exchange(subfolders_, std::nullopt);
}

std::optional<RebuiltList> RebuildWorker::TakeResult() {
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(mutex_);
        outcome.swap(outcome_);
    }
    // running_ is cleared only when an outcome was taken; an error clears it before being raised.
    if (!outcome) return std::nullopt;
    running_ = false;
    if (auto* failure = std::get_if<std::exception_ptr>(&*outcome)) std::rethrow_exception(*failure);
    return std::move(std::get<RebuiltList>(*outcome));
}

template <typename Handed>
void RebuildWorker::Hand(std::optional<Handed>& slot, Handed handed) {
    std::function<void()> ready;
    {
        const std::lock_guard lock(mutex_);
        // A second handing replaces what was not taken yet.
        slot = std::move(handed);
        ready = ready_;
    }
    if (ready) ready();
}

void RebuildWorker::Run(const ListJob& job, std::stop_token stop) {
    WorkProgress progress(shared_, std::move(stop));
    WorkPointer pointer(shared_);
    Services services{services_.files, services_.text, pointer, progress};
    Outcome outcome;
    try {
        RebuiltList rebuilt{RunListJob(job, services, [&](Subfolders read) { Hand(subfolders_, std::move(read)); }),
                            {}};
        // The line starts are found here, off the window's thread.
        rebuilt.lines.Reset(rebuilt.list.document.text);
        outcome = std::move(rebuilt);
    } catch (const WorkStopped&) {
        // A run that was called off hands nothing, and ready is not called.
        return;
    } catch (...) {
        outcome = std::current_exception();
    }
    Hand(outcome_, std::move(outcome));
}

}  // namespace quorvel
