// One edit of a figure of 1000 or 10 000 segments with the preview open, as
// the window lives it: how long the window's thread is busy with the edit
// (the command, the grid, and handing the preview its job), how long painting
// the canvas takes (the figure and its eight faint neighbours), and how long
// until the preview's up-to-date picture has arrived, and the longest the
// window's event loop waits on one thing meanwhile. The preview's reading,
// converting, checking and painting run on worker threads.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <random>

#include "app/figure/figure_canvas.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/main_window.h"
#include "app/preview/preview_window.h"
#include "app/window/qt_platform.h"
#include "app/window/string_grid.h"
#include "core/numbers.h"
#include "window_benchmark_main.h"

namespace {

using namespace quiltmark;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t kTile = 1000;

FigureModel Figure(int segments) {
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> half(0, 2 * kTile);
    FigureModel figure = StartFigure();
    figure.tileWidth = kTile;
    figure.tileHeight = kTile;
    figure.name = "bench";
    figure.rows.clear();
    for (int i = 0; i < segments; ++i) {
        FigureRow row;
        for (std::string& cell : row)
            cell = FormatNumber(half(random) / 2.0);
        figure.rows.push_back(row);
    }
    return figure;
}

struct Session {
    QtPlatform platform;
    MainWindow window{platform};
    FreeFigureTab* tab = window.FigureTab;
    StringGrid* grid = tab->findChild<StringGrid*>(QStringLiteral("FiguurGrid"));
    FigureCanvasWidget* canvas = tab->findChild<FigureCanvasWidget*>(QStringLiteral("HatchImage"));

    explicit Session(int segments) {
        window.show();
        tab->RestoreFigure(Figure(segments), 0);
        window.ShowPreview();
        Settle();
    }
    void Settle() {
        while (window.Preview()->UpdatePending()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
    }
    // A new value for row 1's X end, one not seen before.
    void Edit(int n) { grid->SetCell(3, 1, QString::fromStdString(FormatNumber(100 + (n % 700) * 1.25))); }
};

void WindowThreadPerEdit(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        session.Edit(++n);
        session.window.Preview()->UpdateNow();  // the timer's call: a snapshot and the job started
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        session.Settle();
    }
}
BENCHMARK(WindowThreadPerEdit)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void PaintCanvas(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QImage image = session.canvas->grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintCanvas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

void PictureArrives(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        session.Edit(++n);
        session.window.Preview()->UpdateNow();
        session.Settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(PictureArrives)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The longest the window's event loop is held up by one thing (the edit,
// a list filled, the canvas or the preview painted) from an edit until its
// picture is there: how long a mouse move may wait to be shown.
void LongestWait(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer sinceLast;
        qint64 longest = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceLast.nsecsElapsed());
            sinceLast.restart();
        });
        probe.start();
        sinceLast.start();
        session.Edit(++n);
        session.canvas->update();
        session.window.Preview()->UpdateNow();
        session.Settle();
        QCoreApplication::processEvents();
        longest = std::max(longest, sinceLast.nsecsElapsed());
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
    }
}
BENCHMARK(LongestWait)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return quiltmark::RunWindowBenchmarks(argc, argv);
}
