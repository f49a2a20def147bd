// Reading the largest files the program accepts (kMaxInputBytes, 64 MiB):
// the time and the memory must grow in step with the file, so that a 60 MB
// file costs four times what a 15 MB one does and no more. Each reader that
// `check`, `render` and the window use on a whole file is measured on a
// written pattern library (an exact figure conversion writes such lines) and
// on the worst case of the shortest lines; a coordinate list of short rows
// is read as the figure tab opens it.
//
// The counters give the peak of the heap during one read over the file's
// size ("heap/byte"): it must stay the same from 15 to 60 MB.

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "core/figure/coordinate_list.h"
#include "core/file_io.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace {

// Bytes on the heap now and at the highest since the last reset.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

void Allocated(void* p) {
    if (p == nullptr)
        return;
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

void Freed(void* p) {
    if (p != nullptr)
        heapNow -= malloc_usable_size(p);
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    Allocated(p);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    Freed(p);
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr std::size_t kMegabyte = 1000 * 1000;

// Patterns as an exact figure conversion writes them: many long families.
std::string WrittenLibrary(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 4096);
    for (int pattern = 0; text.size() < bytes; ++pattern) {
        text += ";%UNITS=MM\r\n*FIG_" + std::to_string(pattern) + ",Figure " + std::to_string(pattern) +
                "\r\n;%TYPE=MODEL\r\n;\r\n";
        for (int family = 0; family < 500 && text.size() < bytes; ++family)
            text += "18.4349488229, " + std::to_string(family % 100) +
                    ".0000000000, 25.0000000000, 94.8683298050, 3.1622776602, 31.6227766017, "
                    "-284.6049894152\r\n";
        text += ";\r\n";
    }
    return text;
}

// One pattern of the shortest families a reader accepts.
std::string ShortFamilies(std::size_t bytes) {
    std::string text = "*SHORT\n";
    text.reserve(bytes + 16);
    while (text.size() < bytes)
        text += "0,0,0,0,1\n";
    return text;
}

// A coordinate list of short rows.
std::string ShortRows(std::size_t bytes) {
    std::string text = ";%SIZE=12,6.928\n";
    text.reserve(bytes + 16);
    while (text.size() < bytes)
        text += "1,2,3,4\n";
    return text;
}

template <typename Read>
void Measure(benchmark::State& state, const std::string& bytes, Read read) {
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heapNow.load();
        heapPeak = before;
        read(bytes);
        peak = std::max(peak, heapPeak.load() - before);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["MB"] = static_cast<double>(bytes.size()) / kMegabyte;
    state.counters["heap/byte"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}

void BM_ReadLibrary(benchmark::State& state) {
    const std::string bytes = WrittenLibrary(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    Measure(state, bytes, [](const std::string& b) { benchmark::DoNotOptimize(quiltmark::ReadPatLibrary(b)); });
}

void BM_CheckLibrary(benchmark::State& state) {
    const std::string bytes = WrittenLibrary(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    Measure(state, bytes, [](const std::string& b) {
        benchmark::DoNotOptimize(quiltmark::CheckPatternText(b, quiltmark::CheckTarget::Any));
    });
}

void BM_ReadShortFamilies(benchmark::State& state) {
    const std::string bytes = ShortFamilies(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    Measure(state, bytes, [](const std::string& b) { benchmark::DoNotOptimize(quiltmark::ReadPatLibrary(b)); });
}

void BM_CheckShortFamilies(benchmark::State& state) {
    const std::string bytes = ShortFamilies(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    Measure(state, bytes, [](const std::string& b) {
        benchmark::DoNotOptimize(quiltmark::CheckPatternText(b, quiltmark::CheckTarget::Any));
    });
}

void BM_ReadCoordinateList(benchmark::State& state) {
    const std::string bytes = ShortRows(static_cast<std::size_t>(state.range(0)) * kMegabyte);
    Measure(state, bytes, [](const std::string& b) {
        quiltmark::FigureModel figure;
        benchmark::DoNotOptimize(quiltmark::ReadCoordinateList(b, figure));
    });
}

// 15, 30 and 60 MB: the largest stays below kMaxInputBytes.
static_assert(60 * kMegabyte < quiltmark::kMaxInputBytes);
#define SIZES ->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(2)
BENCHMARK(BM_ReadLibrary) SIZES;
BENCHMARK(BM_CheckLibrary) SIZES;
BENCHMARK(BM_ReadShortFamilies) SIZES;
BENCHMARK(BM_CheckShortFamilies) SIZES;
BENCHMARK(BM_ReadCoordinateList) SIZES;

}  // namespace

BENCHMARK_MAIN();
