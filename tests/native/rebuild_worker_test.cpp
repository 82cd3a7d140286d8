// The window's rebuild on a thread of its own: the finished list, or the error, comes back
// to the window's thread; a rebuild called off, or replaced by a newer one, hands nothing
// over. Run natively under ThreadSanitizer too.

#include "ui/rebuild_worker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/support/error_message.h"
#include "tests/support/scan_chain.h"

namespace quorvel {
namespace {

// Holds a listing where it opens until let go; tells when one is held.
class Gate {
public:
    void Hold(testing::FakeFileSystem& files) {
        files.onListing = [this](const std::wstring&) {
            std::unique_lock lock(mutex_);
            if (passed_) return;
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
            passed_ = true;
        };
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false, open_ = false, passed_ = false;
};

class RebuildWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        chain.files.AddDrive(L'C');
        for (int i = 0; i < 300; ++i) chain.files.AddFile(L"C:\\D\\f" + std::to_wstring(1000 + i), i);
        chain.files.AddFolder(L"C:\\D\\Sub");
        chain.files.AddFile(L"C:\\E\\e.txt", 5);
        chain.Start(L"C:\\D");
        chain.folders->KeepEntries();
    }
    // Starts a rebuild that the gate holds in its listing, and lets it go 50 ms later from
    // another thread: in time for a call that waits for the rebuild to stop.
    std::jthread StartHeldRebuild(Gate& gate) {
        gate.Hold(chain.files);
        worker.Start(chain.scan->PrepareList(true));
        gate.WaitUntilHeld();
        return std::jthread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate.Open();
        });
    }
    // What the window's thread does when the worker says it is ready.
    void WaitUntilReady() {
        std::unique_lock lock(mutex);
        readied.wait(lock, [&] { return ready > 0; });
        --ready;
    }

    testing::FakeScanChain chain;
    std::mutex mutex;
    std::condition_variable readied;
    int ready = 0;
    RebuildWorker worker{chain.services, [this] {
                             const std::lock_guard lock(mutex);
                             ++ready;
                             readied.notify_all();
                         }};
};

TEST_F(RebuildWorkerTest, HandsTheFinishedListBackToTheWindowsThread) {
    worker.Start(chain.scan->PrepareList(true));
    EXPECT_TRUE(worker.Running());
    WaitUntilReady();
    std::optional<ListResult> result = worker.TakeResult();
    ASSERT_TRUE(result);
    EXPECT_FALSE(worker.Running());
    const ListDocument document = chain.scan->TakeList(std::move(*result));
    EXPECT_EQ(chain.folders->Entries().back().name, L"Sub") << "the read gave the subfolders too";
    EXPECT_EQ(chain.files.Listings(), 1);

    testing::FakeScanChain same;  // the same rebuild on the calling thread
    same.files.AddDrive(L'C');
    for (int i = 0; i < 300; ++i) same.files.AddFile(L"C:\\D\\f" + std::to_wstring(1000 + i), i);
    same.Start(L"C:\\D");
    const ListDocument expected = same.scan->Document(true);
    EXPECT_EQ(document.countCaption, expected.countCaption);
    EXPECT_EQ(document.text, expected.text);

    const RebuildProgress progress = worker.Progress();
    EXPECT_EQ(progress.stage, WorkStage::MakingText);
    EXPECT_EQ(progress.total, 300u);
    EXPECT_TRUE(progress.hourglass == false) << "the pointer is put back after the read";
    EXPECT_FALSE(worker.TakeResult()) << "handed over once";
}

TEST_F(RebuildWorkerTest, AnErrorOfTheRebuildIsRaisedOnTheWindowsThread) {
    chain.text.conversionsLeft = 10;
    worker.Start(chain.scan->PrepareList(true));
    WaitUntilReady();
    EXPECT_EQ(testing::ErrorMessageOf([&] { worker.TakeResult(); }), L"Unable to insert a line");
    EXPECT_FALSE(worker.Running());
}

TEST_F(RebuildWorkerTest, ANewerRebuildStopsTheRunningOneAndTakesItsPlace) {
    Gate gate;
    // The first rebuild is held in its listing; the newer one for another folder waits for
    // it to stop, which it does at its next step once let go.
    std::jthread opener = StartHeldRebuild(gate);
    chain.folders->SetFolderPath(L"C:\\E");
    worker.Start(chain.scan->PrepareList(true));
    WaitUntilReady();
    std::optional<ListResult> result = worker.TakeResult();
    ASSERT_TRUE(result);
    const ListDocument document = chain.scan->TakeList(std::move(*result));
    EXPECT_NE(document.text.find("e.txt"), std::string::npos);
    EXPECT_EQ(document.text.find("f1000"), std::string::npos);
    opener.join();
    const std::lock_guard lock(mutex);
    EXPECT_EQ(ready, 0) << "the first rebuild handed nothing over";
}

TEST_F(RebuildWorkerTest, ARebuildCalledOffHandsNothingOver) {
    Gate gate;
    std::jthread opener = StartHeldRebuild(gate);
    worker.Stop();
    EXPECT_FALSE(worker.Running());
    EXPECT_FALSE(worker.TakeResult());
    EXPECT_FALSE(worker.Progress().hourglass);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace quorvel
