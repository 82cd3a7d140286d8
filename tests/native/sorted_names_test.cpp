// The order of the listed names: by the locale's case-ignoring key, names that the locale
// holds equal by their bytes, whatever the length of the names and of their common start;
// each name's key asked of the locale once at most, on a second thread that a call-off stops.

#include "listing/sorted_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/sectioned_locale.h"

namespace quorvel {
namespace {

// Names with long common starts, whose keys' heads tie, of every kind of character.
std::vector<std::wstring> NamesOf(int count, bool unique) {
    std::mt19937 random(7);
    const std::wstring starts[] = {L"", L"Report ", L"report ", L"REPORT-2026 ", L"a",
                                   std::wstring(40, L'x') + L" ", std::wstring(100, L'Y')};
    const std::wstring letters = L"aAbB01 ._-'\x0430\x0410\x0451\x00AD\t";
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) {
        std::wstring name = starts[random() % std::size(starts)];
        const int tail = random() % 4 == 0 ? 0 : 1 + random() % 120;
        for (int k = 0; k < tail; ++k) name += letters[random() % letters.size()];
        if (unique) name += std::to_wstring(i);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// A small folder, and one large enough for the key table and the second thread; with a
// locale whose keys the table cannot read, and one whose keys it makes.
TEST(SortedNames, OrderByKeyThenBytesForShortAndLongNamesAlike) {
    const testing::FakeLocaleText unreadable;
    const testing::SectionedLocaleText sectioned;
    for (const LocaleText* text : {static_cast<const LocaleText*>(&unreadable), static_cast<const LocaleText*>(&sectioned)}) {
        for (const int count : {3000, 20000}) {
            SCOPED_TRACE(count);
            testing::FakeProgress progress;
            SortedNamesBuilder builder(*text, progress);
            std::vector<std::tuple<std::string, std::string>> expected;  // key, bytes
            for (const std::wstring& name : NamesOf(count, false)) {
                const std::string ansi(builder.Add(name));
                std::string key;
                text->AppendSortKey(text->Widen(ansi), key);
                expected.emplace_back(key, ansi);
            }
            std::sort(expected.begin(), expected.end());
            const SortedNames sorted = builder.Finish();
            ASSERT_EQ(sorted.Count(), expected.size());
            for (std::size_t i = 0; i < sorted.Count(); ++i) ASSERT_EQ(sorted.Name(i), std::get<1>(expected[i])) << i;
            EXPECT_GE(progress.Steps(WorkStage::Sorting), sorted.Count()) << "each key made is a step of the sort";
        }
    }
}

// Counts, from any thread, the keys asked of the locale by text; the first key of a name
// (a text longer than the table's questions) can be held until the test lets it go.
template <typename Locale>
class WatchedLocale : public Locale {
public:
    void AppendSortKey(std::wstring_view text, std::string& key) const override {
        bool first = false;
        if (text.size() > 2) {
            const std::lock_guard lock(mutex_);
            first = asked_.empty();
            ++asked_[std::wstring(text)];
        }
        if (first && held_) {
            entered_.count_down();
            released_.wait();
        }
        Locale::AppendSortKey(text, key);
    }
    void Hold() { held_ = true; }
    void WaitUntilHeld() { entered_.wait(); }
    void Release() { released_.count_down(); }
    std::map<std::wstring, int> Asked() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::map<std::wstring, int> asked_;
    bool held_ = false;  // set before any thread asks
    mutable std::latch entered_{1}, released_{1};
};

// Whether the table reads the locale's keys or not, no name's key is asked twice, though
// most names' first sixteen key bytes tie; where the table cannot place a character, the
// name's key is asked once.
TEST(SortedNames, AsksTheLocaleForEachNamesKeyOnceAtMost) {
    const std::vector<std::wstring> names = NamesOf(30000, true);
    const auto check = [&](const LocaleText& text, const auto& asked) {
        testing::FakeProgress progress;
        SortedNamesBuilder builder(text, progress);
        for (const std::wstring& name : names) builder.Add(name);
        EXPECT_EQ(builder.Finish().Count(), names.size());
        const std::map<std::wstring, int> counts = asked();
        EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const auto& c) { return c.second > 1; }), 0)
            << "names asked again";
        return counts;
    };
    const auto longer = [&](const auto& has) {
        return std::count_if(names.begin(), names.end(), [&](const std::wstring& n) { return n.size() > 2 && has(n); });
    };
    WatchedLocale<testing::FakeLocaleText> unreadable;
    EXPECT_EQ(check(unreadable, [&] { return unreadable.Asked(); }).size(), longer([](const auto&) { return true; }))
        << "each name's key from the locale";
    WatchedLocale<testing::SectionedLocaleText> sectioned;
    EXPECT_EQ(check(sectioned, [&] { return sectioned.Asked(); }).size(),
              longer([](const std::wstring& n) { return n.find(L'\t') != n.npos; }))
        << "the names with a character the table cannot place, and no other";
}

// Called off at any step, and the work ends from its first check on.
class StoppableProgress : public Progress {
public:
    void Begin(WorkStage, std::size_t) override { ThrowIfStopped(); }
    void Advance(std::size_t) override { ThrowIfStopped(); }
    bool MayStop() const override { return true; }
    void ThrowIfStopped() override {
        if (stopped) throw WorkStopped();
    }
    std::atomic<bool> stopped = false;
};

// The second thread makes no key once the work is called off, and the builder's end,
// however it comes, waits for it.
TEST(SortedNames, KeysBesideTheScanStopWhenTheWorkIsCalledOff) {
    WatchedLocale<testing::FakeLocaleText> text;
    text.Hold();
    StoppableProgress progress;
    {
        SortedNamesBuilder builder(text, progress);
        for (const std::wstring& name : NamesOf(20000, true)) builder.Add(name);
        text.WaitUntilHeld();  // the second thread, at its first name
        progress.stopped = true;
        text.Release();
        EXPECT_THROW(builder.Finish(), WorkStopped);
    }
    EXPECT_EQ(text.Asked().size(), 1u) << "keys made after the call-off";
}

}  // namespace
}  // namespace quorvel
