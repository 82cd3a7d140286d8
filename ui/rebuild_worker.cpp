#include "ui/rebuild_worker.h"

namespace quorvel {

// Counts the steps for the window to show, and calls the work off at its next step.
class RebuildWorker::WorkProgress : public Progress {
public:
    WorkProgress(Shared& shared, std::stop_token stop) : shared_(shared), stop_(std::move(stop)) {}
    void Begin(WorkStage stage, std::size_t steps) override {
        shared_.done.store(0, std::memory_order_relaxed);
        shared_.total.store(steps, std::memory_order_relaxed);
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

RebuildWorker::RebuildWorker(Services& services, std::function<void()> ready)
    : services_(services), ready_(std::move(ready)) {}

void RebuildWorker::Start(ListJob job) {
    Stop();
    unsigned generation;
    {
        const std::lock_guard lock(mutex_);
        generation = ++generation_;
        outcome_.reset();
    }
    shared_.stage = WorkStage::ReadingFolder;
    shared_.done = shared_.total = 0;
    shared_.hourglass = false;
    running_ = true;
    thread_ = std::jthread([this, job = std::move(job), generation](std::stop_token stop) {
        Run(job, generation, std::move(stop));
    });
}

void RebuildWorker::Stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    const std::lock_guard lock(mutex_);
    ++generation_;  // whatever the stopped rebuild left is not handed over
    outcome_.reset();
    running_ = false;
    shared_.hourglass = false;
}

RebuildProgress RebuildWorker::Progress() const {
    return {shared_.stage.load(std::memory_order_relaxed), shared_.done.load(std::memory_order_relaxed),
            shared_.total.load(std::memory_order_relaxed), shared_.hourglass.load()};
}

std::optional<ListResult> RebuildWorker::TakeResult() {
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(mutex_);
        outcome.swap(outcome_);
    }
    if (!outcome) return std::nullopt;
    running_ = false;
    if (auto* failure = std::get_if<std::exception_ptr>(&*outcome)) std::rethrow_exception(*failure);
    return std::move(std::get<ListResult>(*outcome));
}

void RebuildWorker::Run(const ListJob& job, unsigned generation, std::stop_token stop) {
    WorkProgress progress(shared_, std::move(stop));
    WorkPointer pointer(shared_);
    Services services{services_.files, services_.text, pointer, progress};
    Outcome outcome;
    try {
        outcome = RunListJob(job, services);
    } catch (const WorkStopped&) {
        return;
    } catch (...) {
        outcome = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        if (generation != generation_) return;
        outcome_ = std::move(outcome);
    }
    ready_();
}

}  // namespace quorvel
