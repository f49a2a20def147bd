// The lines tab with 1000 or 10 000 line families, as the window lives it:
// how long one cell typed, one row added, a file loaded, and the load undone
// and redone keep the window's thread busy (the command, the document and
// the grid showing it).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QUndoStack>
#include <chrono>
#include <string>

#include "app/lines/free_lines_tab.h"
#include "app/window/main_window.h"
#include "app/window/qt_platform.h"
#include "app/window/string_grid.h"
#include "window_benchmark_main.h"

namespace {

using namespace quiltmark;
using Clock = std::chrono::steady_clock;

// `shift` tells two files of the same size apart: loading one over the
// other replaces every row.
std::string PatternBytes(int families, int shift = 0) {
    std::string bytes = ";%UNITS=MM\r\n*bench, bench\r\n;%TYPE=MODEL\r\n";
    for (int i = 0; i < families; ++i)
        bytes += std::to_string((i + shift) % 180) + ", 0, " + std::to_string(i) + ", 0, 10, 5, -5\r\n";
    return bytes;
}

struct Session {
    QtPlatform platform;
    MainWindow window{platform};
    FreeLinesTab* tab = window.LinesTab;
    std::string bytes, otherBytes;

    explicit Session(int families) : bytes(PatternBytes(families)), otherBytes(PatternBytes(families, 1)) {
        window.show();
        tab->LoadPattern(bytes);
        QCoreApplication::processEvents();
    }
};

template <typename Step>
void Measure(benchmark::State& state, Step step) {
    int n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        step(++n);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        QCoreApplication::processEvents();
    }
}

void TypeACell(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    StringGrid* grid = session.tab->Grid();
    Measure(state, [&](int n) { grid->SetCell(5, grid->RowCount() / 2, QString::number(n)); });
}
BENCHMARK(TypeACell)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void AddARowInTheMiddle(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    StringGrid* grid = session.tab->Grid();
    Measure(state, [&](int) {
        grid->SetRow(grid->RowCount() / 2);
        session.tab->AddRow();
    });
}
BENCHMARK(AddARowInTheMiddle)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void LoadTheFile(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    Measure(state, [&](int n) { session.tab->LoadPattern(n % 2 ? session.otherBytes : session.bytes); });
}
BENCHMARK(LoadTheFile)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The start document's one empty row and the loaded families, in turn.
void UndoAndRedoTheLoad(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    Measure(state, [&](int n) {
        if (n % 2)
            session.tab->Undo();
        else
            session.tab->Redo();
    });
}
BENCHMARK(UndoAndRedoTheLoad)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return quiltmark::RunWindowBenchmarks(argc, argv);
}
