// The order of the listed names: by the locale's case-ignoring key, names that the locale
// holds equal by their bytes, whatever the length of the names and of their common start.

#include "listing/sorted_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/fake_platform.h"

namespace quorvel {
namespace {

// A small folder, and one large enough for the key table and the second thread; names of
// every kind in both.
TEST(SortedNames, OrderByKeyThenBytesForShortAndLongNamesAlike) {
    for (const int count : {3000, 30000}) {
        SCOPED_TRACE(count);
        testing::FakeLocaleText text;
        testing::FakeProgress progress;
        std::mt19937 random(7);
        // Long common starts make the keys' heads tie, whose keys are then made again.
        const std::wstring starts[] = {L"", L"Report ", L"report ", L"REPORT-2026 ", L"a",
                                       std::wstring(40, L'x') + L" ", std::wstring(100, L'Y')};
        const std::wstring letters = L"aAbB01 ._-\x0430\x0410\x0451";
        std::vector<std::wstring> names;
        for (int i = 0; i < count; ++i) {
            std::wstring name = starts[random() % std::size(starts)];
            const int tail = random() % 4 == 0 ? 0 : 1 + random() % 120;
            for (int k = 0; k < tail; ++k) name += letters[random() % letters.size()];
            if (!name.empty()) names.push_back(name);
        }
        SortedNamesBuilder builder(text, progress);
        std::vector<std::tuple<std::string, std::string>> expected;  // key, bytes
        for (const std::wstring& name : names) {
            const std::string ansi(builder.Add(name));
            std::string key;
            builder.AppendKey(ansi, key);
            expected.emplace_back(key, ansi);
        }
        std::sort(expected.begin(), expected.end());
        const SortedNames sorted = builder.Finish();
        ASSERT_EQ(sorted.Count(), expected.size());
        for (std::size_t i = 0; i < sorted.Count(); ++i) ASSERT_EQ(sorted.Name(i), std::get<1>(expected[i])) << i;
        EXPECT_GE(progress.Steps(WorkStage::Sorting), sorted.Count()) << "each key made is a step of the sort";
    }
}

}  // namespace
}  // namespace quorvel
