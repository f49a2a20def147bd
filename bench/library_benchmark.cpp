// A library of 2000 patterns (bench/pattern_library.h): what listing it
// costs (reading, the check of every pattern, the texts shown), finding a
// pattern by name, putting one pattern back, and drawing the small picture
// of every pattern, on one thread and on two as the browser draws them.
// Goals: listing and finding well under a second; the pictures of a
// thousand patterns within a few seconds.

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "core/library_check.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/pat_library_put.h"
#include "core/pattern_check.h"
#include "core/text/display_text.h"
#include "gui/pattern_thumbnail.h"
#include "pattern_library.h"

namespace {

using namespace quiltmark;
using quiltmark::bench::PatternLibraryBytes;

constexpr int kPictureSide = 56;  // the browser's

double PeakMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kB on Linux
}

void Describe(benchmark::State& state, const PatLibrary& library) {
    std::size_t families = 0;
    for (const PatPattern& pattern : library.patterns)
        families += pattern.families.size();
    state.counters["patterns"] = static_cast<double>(library.patterns.size());
    state.counters["families"] = static_cast<double>(families);
    state.counters["MB"] = static_cast<double>(PatternLibraryBytes().size()) / (1 << 20);
    state.counters["peak_MB"] = PeakMegabytes();
}

void LibraryRead(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    PatLibrary library;
    for (auto _ : state) {
        library = ReadPatLibrary(bytes);
        benchmark::DoNotOptimize(library.patterns.data());
    }
    if (library.patterns.size() != bench::kLibraryPatterns || !library.error.empty())
        state.SkipWithError("the library did not read whole");
    Describe(state, library);
}
BENCHMARK(LibraryRead)->Unit(benchmark::kMillisecond);

// What `list` and the browser do before the first row shows.
void LibraryList(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    std::size_t shown = 0;
    for (auto _ : state) {
        const PatLibrary library = ReadPatLibrary(bytes);
        const std::vector<std::string> errors =
            PatternErrors(CheckPatternText(bytes, CheckTarget::Any), library);
        shown = 0;
        for (std::size_t i = 0; i < library.patterns.size(); ++i)
            shown += DisplayText(library.patterns[i].name).size() +
                     DisplayText(library.patterns[i].description).size() + errors[i].size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(LibraryList)->Unit(benchmark::kMillisecond);

void FindPatternByName(benchmark::State& state) {
    const PatLibrary library = ReadPatLibrary(PatternLibraryBytes());
    // The last pattern, typed in another case: the whole list is looked at.
    std::string name = library.patterns.back().name;
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t found = 0;
    for (auto _ : state) {
        found = FindPattern(library, name);
        benchmark::DoNotOptimize(found);
    }
    if (found != library.patterns.size() - 1)
        state.SkipWithError("the name was not found");
}
BENCHMARK(FindPatternByName)->Unit(benchmark::kMicrosecond);

// Saving one pattern into the library: reading it, and the new bytes.
void PutPatternBack(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    const PatLibrary library = ReadPatLibrary(bytes);
    const PatPattern& middle = library.patterns[library.patterns.size() / 2];
    const std::string pattern = PatternFileText(bytes, middle);
    std::size_t size = 0;
    for (auto _ : state) {
        const LibraryPut put = PutPatternIntoLibrary(bytes, pattern);
        size = put.bytes.size();
        benchmark::DoNotOptimize(size);
    }
    if (size != bytes.size())
        state.SkipWithError("putting a pattern back unchanged changed the library");
}
BENCHMARK(PutPatternBack)->Unit(benchmark::kMillisecond);

// Every picture, on `threads` threads taking patterns in turn, as the
// browser's pool does: the time to the last picture.
void AllPictures(benchmark::State& state) {
    const PatLibrary library = ReadPatLibrary(PatternLibraryBytes());
    const int threads = static_cast<int>(state.range(0));
    std::vector<QImage> pictures(library.patterns.size());
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::size_t i; (i = next.fetch_add(1)) < library.patterns.size();)
                    pictures[i] = PatternThumbnail(library.patterns[i].families, kPictureSide);
            });
        for (std::thread& worker : workers)
            worker.join();
    }
    std::size_t bytes = 0;
    for (const QImage& picture : pictures)
        bytes += static_cast<std::size_t>(picture.sizeInBytes());
    state.counters["pictures_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(AllPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The slowest single picture: what one pattern may hold up.
void SlowestPicture(benchmark::State& state) {
    const PatLibrary library = ReadPatLibrary(PatternLibraryBytes());
    std::size_t slowest = 0;
    {
        double worst = 0;
        for (std::size_t i = 0; i < library.patterns.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(PatternThumbnail(library.patterns[i].families, kPictureSide));
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (took > worst) {
                worst = took;
                slowest = i;
            }
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PatternThumbnail(library.patterns[slowest].families, kPictureSide));
    state.SetLabel(library.patterns[slowest].name);
}
BENCHMARK(SlowestPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
