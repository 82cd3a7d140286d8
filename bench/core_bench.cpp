// The pure core on the host: building the list text of a million names, with and without
// sizes, and sorting a million names by a locale comparison of the same cost class as the
// system's (a sort key per name).

#include <benchmark/benchmark.h>

#include <random>

#include "listing/list_text.h"
#include "listing/sorted_names.h"
#include "tests/support/fake_platform.h"

namespace {

using namespace quorvel;

constexpr std::size_t kNames = 1000000;

// Each name is one to three words, each followed by '_', then its index and ".txt", so every name
// is unique: words "scan" and "PHOTO" with index 42 give "scan_PHOTO_42.txt". Seed 1 gives the
// same names on every run.
std::vector<std::wstring> MakeNames() {
    static const wchar_t* const words[] = {L"report", L"Invoice", L"PHOTO", L"scan", L"Draft", L"budget",
                                           L"\x043E\x0442\x0447\x0451\x0442", L"\x0421\x0447\x0451\x0442"};
    std::mt19937 random(1);
    std::vector<std::wstring> names;
    names.reserve(kNames);
    for (std::size_t i = 0; i < kNames; ++i) {
        std::wstring name;
        for (int w = 1 + random() % 3; w > 0; --w) (name += words[random() % 8]) += L'_';
        names.push_back(name + std::to_wstring(i) + L".txt");
    }
    // Shuffled so the sort does not meet the names in index order.
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

// Built on the first call and kept for every later run of both benchmarks.
const std::vector<std::wstring>& Names() {
    static const std::vector<std::wstring> names = MakeNames();
    return names;
}

// Feeds every name to the builder; Finish hands back the sorted names.
SortedNames Sort(const std::vector<std::wstring>& names) {
    static const testing::FakeLocaleText text;
    static Progress unwatched;
    SortedNamesBuilder builder(text, unwatched);
    for (const std::wstring& name : names) builder.Add(name);
    return builder.Finish();
}

void SortMillionNames(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Sort(Names()));
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(SortMillionNames)->Unit(benchmark::kMillisecond);

void ListTextOfMillionNames(benchmark::State& state) {
    // Sorted before the timed loop, so only the text building is measured; the sizes are fixed by
    // seed 2 and stay below 100000000.
    static const SortedNames names = Sort(Names());
    std::vector<std::uint64_t> sizes(kNames);
    std::mt19937_64 random(2);
    for (std::uint64_t& size : sizes) size = random() % 100000000;
    const bool withSizes = state.range(0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        Progress unwatched;
        // A null sizes pointer makes the text without the size column, as argument 0 asks.
        const std::string text = ListText("C:\\Folder", names, withSizes ? &sizes : nullptr, unwatched);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The text lengths summed over all iterations give the benchmark its bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(ListTextOfMillionNames)->Arg(1)->Arg(0)->ArgName("sizes")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
