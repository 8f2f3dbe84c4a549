// Opening the statistics window on the generated record, from the menu's command to the
// painted window, beside a bare window of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/history/generated_record.h"
#include "play/record/record_service.h"
#include "ui/record/game_window_kit.h"
#include "ui/record/statistics_window.h"

namespace {

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QWidget(&window));
        window.resize(660, 760);
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// From the menu's command to the painted window: the file opened, the figures read, the
// tables and the chart made and painted.
void BM_OpenStatisticsWindow(benchmark::State& state) {
    const QString path = ReadRecord().path;
    const GameWindowKit kit;
    for (auto _ : state) {
        RecordService record(path);
        StatisticsWindow window(record, kit, 2, 0);
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond);

}  // namespace
