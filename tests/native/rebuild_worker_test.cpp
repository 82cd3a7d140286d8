// The window's rebuild on a thread of its own: the subfolders as soon as the read has them,
// then the finished list, or the error, come back to the window's thread; a rebuild called
// off, or replaced by a newer one, hands nothing over, and stops at its next step. Run
// natively under ThreadSanitizer too.

#include "ui/rebuild_worker.h"

#include <gtest/gtest.h>

#include <atomic>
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

    // The list, once the worker says it is ready: the subfolders come first.
    std::optional<RebuiltList> WaitForTheList() {
        for (;;) {
            WaitUntilReady();
            if (std::optional<RebuiltList> rebuilt = worker.TakeResult()) return rebuilt;
        }
    }

    testing::FakeScanChain chain;
    std::mutex mutex;
    std::condition_variable readied;
    int ready = 0;  // not taken yet
    int readyCalls = 0;
    RebuildWorker worker{chain.services};
    const bool readySet = [this] {
        worker.SetReady([this] {
            const std::lock_guard lock(mutex);
            ++ready;
            ++readyCalls;
            readied.notify_all();
        });
        return true;
    }();
};

TEST_F(RebuildWorkerTest, HandsTheFinishedListBackToTheWindowsThread) {
    worker.Start(chain.scan->PrepareList(true));
    EXPECT_TRUE(worker.Running());
    std::optional<RebuiltList> rebuilt = WaitForTheList();
    ASSERT_TRUE(rebuilt);
    EXPECT_FALSE(worker.Running());
    const std::optional<Subfolders> subfolders = worker.TakeSubfolders();
    ASSERT_TRUE(subfolders) << "handed over too";
    chain.scan->TakeSubfolders(*subfolders);
    const TextLines lines = std::move(rebuilt->lines);
    const ListDocument document = chain.scan->TakeList(std::move(rebuilt->list));
    EXPECT_EQ(lines.Count(), 300u + 2) << "the header, the files and the empty line after the last line end";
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
    EXPECT_EQ(testing::ErrorMessageOf([&] { WaitForTheList(); }), L"Unable to insert a line");
    EXPECT_FALSE(worker.Running());
}

TEST_F(RebuildWorkerTest, ANewerRebuildStopsTheRunningOneAndTakesItsPlace) {
    Gate gate;
    // The first rebuild is held in its listing; the newer one for another folder waits for
    // it to stop, which it does at its next step once let go.
    std::jthread opener = StartHeldRebuild(gate);
    chain.folders->SetFolderPath(L"C:\\E");
    worker.Start(chain.scan->PrepareList(true));
    std::optional<RebuiltList> rebuilt = WaitForTheList();
    ASSERT_TRUE(rebuilt);
    const ListDocument document = chain.scan->TakeList(std::move(rebuilt->list));
    EXPECT_NE(document.text.find("e.txt"), std::string::npos);
    EXPECT_EQ(document.text.find("f1000"), std::string::npos);
    opener.join();
    const std::lock_guard lock(mutex);
    EXPECT_EQ(readyCalls, 2) << "the newer rebuild's subfolders and list; the first rebuild handed nothing over";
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

// The folder view needs the subfolders before the sort and the text are done: the list is
// not there yet when they are handed over.
TEST_F(RebuildWorkerTest, HandsTheSubfoldersOverBeforeTheList) {
    std::mutex heldMutex;
    std::condition_variable changed;
    bool held = false, letGo = false;
    worker.SetReady([&] {
        std::unique_lock lock(heldMutex);
        if (held) return;  // the list, after
        held = true;
        changed.notify_all();
        changed.wait(lock, [&] { return letGo; });  // holds the worker where it handed them
    });
    worker.Start(chain.scan->PrepareList(true));
    {
        std::unique_lock lock(heldMutex);
        changed.wait(lock, [&] { return held; });
    }
    const std::optional<Subfolders> subfolders = worker.TakeSubfolders();
    const WorkStage stage = worker.Progress().stage;
    const bool listThere = worker.TakeResult().has_value();
    {
        const std::lock_guard lock(heldMutex);
        letGo = true;
        changed.notify_all();
    }
    worker.Stop();
    ASSERT_TRUE(subfolders);
    EXPECT_EQ(subfolders->folderPath, L"C:\\D");
    EXPECT_EQ(subfolders->names, std::vector<std::wstring>{L"Sub"});
    EXPECT_EQ(stage, WorkStage::ReadingFolder) << "the subfolders come before the sort and the text";
    EXPECT_FALSE(listThere);
}

// Called off between two entries of a listing, the work reads no further entry.
TEST_F(RebuildWorkerTest, AStopTakesEffectAtTheNextEntryOfAListing) {
    std::atomic<std::size_t> afterTheStop{0};
    std::atomic<bool> held{false}, stopSeen{false};
    chain.files.onEntry = [&](std::size_t index, Progress& progress) {
        if (stopSeen) ++afterTheStop;
        if (index != 10) return;
        held = true;
        // Held between two entries until the stop is asked for.
        for (;;) {
            try {
                progress.ThrowIfStopped();
            } catch (const WorkStopped&) {
                stopSeen = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    worker.Start(chain.scan->PrepareList(true));
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    worker.Stop();
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(afterTheStop, 0u) << "entries read after the stop";
    EXPECT_FALSE(worker.TakeResult());
}

// A list that is finished but not taken yet goes with the stop: a posted message that
// comes for it afterwards finds nothing.
TEST_F(RebuildWorkerTest, AStopLetsAFinishedListThatWasNotTakenGo) {
    worker.Start(chain.scan->PrepareList(true));
    {
        std::unique_lock lock(mutex);
        readied.wait(lock, [&] { return ready == 2; });  // the subfolders, then the list
    }
    worker.Stop();
    EXPECT_FALSE(worker.TakeResult());
    EXPECT_FALSE(worker.TakeSubfolders());
    EXPECT_FALSE(worker.Running());
}

}  // namespace
}  // namespace quorvel
