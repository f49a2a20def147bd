// The library browser on the library of 2000 patterns (bench/pattern_library.h),
// as the user meets it: the time until the list is there (time to open) and
// until the picture of the last pattern has arrived, and what the process
// holds then. Goals: a list of a thousand patterns in under a second; the
// pictures follow while the window stays responsive.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <sys/resource.h>

#include "app/library/library_browser.h"
#include "pattern_library.h"
#include "window_benchmark_main.h"

namespace {

using namespace quiltmark;
using quiltmark::bench::PatternLibraryBytes;

double ResidentMegabytes() {
    // Resident set from /proc: what the process holds now.
    FILE* status = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (status) {
        if (std::fscanf(status, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(status);
    }
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

using Clock = std::chrono::steady_clock;

// One opening: ShowLibrary and the first paint of the list.
void BrowserOpen(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    for (auto _ : state) {
        const auto start = Clock::now();
        LibraryBrowser browser(nullptr);
        browser.ShowLibrary(QStringLiteral("office.pat"), bytes);
        browser.show();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Leaves the pictures' drawing to be dropped by the browser's end.
    }
}
BENCHMARK(BrowserOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From the opening to the last picture, and the memory then.
void BrowserLastPicture(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    const double before = ResidentMegabytes();
    double after = before;
    for (auto _ : state) {
        const auto start = Clock::now();
        LibraryBrowser browser(nullptr);
        QEventLoop loop;
        QObject::connect(&browser, &LibraryBrowser::allPicturesReady, &loop, &QEventLoop::quit);
        browser.ShowLibrary(QStringLiteral("office.pat"), bytes);
        browser.show();
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (browser.PicturesReady() != static_cast<int>(browser.Library().patterns.size()))
            state.SkipWithError("not every picture arrived");
        after = ResidentMegabytes();
    }
    state.counters["resident_before_MB"] = before;
    state.counters["resident_with_browser_MB"] = after;
}
BENCHMARK(BrowserLastPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return quiltmark::RunWindowBenchmarks(argc, argv);
}
