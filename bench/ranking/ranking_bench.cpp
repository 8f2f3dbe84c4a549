// Opening the results window (reading "moji.rnk" and building the window) and saving the
// ranking, against a bare dialog of the same size as the baseline. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/ranking/ranking_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include "bench/qt_benchmark_main.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdlib>

#include "play/results/results_service.h"
#include "ranking/ranking_bytes.h"
#include "ranking/ranking_file.h"
#include "ui/results/results_window.h"

namespace {

// A full file: every place of every category named and timed.
QString FullRankingFile(const QTemporaryDir& dir) {
    RankingTable table;
    for (int i = 0; i < kRankEntries; ++i) {
        table.rankNames[i] = i % 2 ? QStringLiteral("山田太郎") : QStringLiteral("Player");
        table.rankTimes[i] = static_cast<Int16>(60 + i);
    }
    QString path = dir.filePath(QStringLiteral("moji.rnk"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FormatRanking(table)) != 900)
        std::abort();
    return path;
}

void BM_BareDialog(benchmark::State& state) {
    for (auto _ : state) {
        QDialog dialog;
        dialog.setFixedSize(272, 418);
        dialog.show();
        dialog.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareDialog)->Unit(benchmark::kMillisecond);

// The modal showing after a cleared game: load, place the result, show, paint.
void BM_OpenResultsWindow(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = FullRankingFile(dir);
    for (auto _ : state) {
        ResultsService run(path);
        ResultsWindow dialog(run.ShowResult({61, 0, 2, 0, std::nullopt}));
        dialog.show();
        dialog.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenResultsWindow)->Unit(benchmark::kMillisecond);

// Back after a placed result: the locks taken, the file read again, the result placed, all
// 75 records written and the file replaced.
void BM_SaveRanking(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = FullRankingFile(dir);
    RankingFile file(path);
    RankingTable table;
    const QString name = QStringLiteral("山田");
    for (auto _ : state) {
        state.PauseTiming();
        file.LoadRanking(table);
        state.ResumeTiming();
        file.SaveRanking([&](RankingTable& now) { now.PlaceResult(7, 61, name); });
    }
}
BENCHMARK(BM_SaveRanking)->Unit(benchmark::kMillisecond);

// The same save where the file cannot be replaced without losing something (here a second
// name for it; on a shared folder another player's file): the records written over it.
void BM_SaveRankingInPlace(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = FullRankingFile(dir);
    if (link(QFile::encodeName(path).constData(),
             QFile::encodeName(dir.filePath(QStringLiteral("second-name"))).constData()) != 0)
        std::abort();
    RankingFile file(path);
    RankingTable table;
    const QString name = QStringLiteral("山田");
    for (auto _ : state) {
        state.PauseTiming();
        file.LoadRanking(table);
        state.ResumeTiming();
        file.SaveRanking([&](RankingTable& now) { now.PlaceResult(7, 61, name); });
    }
}
BENCHMARK(BM_SaveRankingInPlace)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
