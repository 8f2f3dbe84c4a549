// The teacher's reading of class folders: a refresh with nothing changed, of a class and of a
// year group; a refresh after one pupil's game ended; the class window opened on the year
// group, its first figures, all of them, and the longest its thread was held up meanwhile.
// Medians of repeated runs, with the bytes read per refresh.
//   class_folder_bench [--class-folder=DIR] [--classes=20] [--pupils=30] [--games=1000]
//                      [benchmark options]
// DIR (by default moji-class-bench in the temporary folder) keeps the folders made, for the
// next run of the same sizes: on a network filesystem's mount, the same figures there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/history/class_folder_files.h"
#include "bench/qt_benchmark_main.h"
#include "classroom/teacher/class_folder_cache.h"
#include "ui/classroom/class_window.h"

namespace {

struct BenchOptions {
    QString root = QDir::temp().filePath(QStringLiteral("moji-class-bench"));
    int classes = 20;
    int pupils = 30;
    int games = 1000;
};

BenchOptions& Options() {
    static BenchOptions options;
    return options;
}

// Takes this benchmark's own options out of the arguments, for the library to read the rest.
void TakeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&a](const char* name) -> const char* {
            const std::size_t n = std::strlen(name);
            return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("--class-folder="))
            Options().root = QString::fromLocal8Bit(v);
        else if (const char* v = value("--classes="))
            Options().classes = std::atoi(v);
        else if (const char* v = value("--pupils="))
            Options().pupils = std::atoi(v);
        else if (const char* v = value("--games="))
            Options().games = std::atoi(v);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

QStringList YearGroup() {
    static const QStringList folders =
        MakeBenchClasses({QDir(Options().root).filePath(QStringLiteral("segments")),
                          Options().classes, Options().pupils, Options().games, false});
    return folders;
}

QStringList LegacyClass() {
    static const QStringList folders =
        MakeBenchClasses({QDir(Options().root).filePath(QStringLiteral("legacy")), 1,
                          Options().pupils, Options().games, true});
    return folders;
}

// Bytes this process has read through read(2) and its kind so far.
long long BytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

long long ResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

RefreshAsk Ask(const QStringList& folders) {
    RefreshAsk ask;
    ask.folders = folders;
    ask.now = QDateTime::currentDateTime();
    ask.owner = [](uid_t uid, const QString&) { return uid == geteuid(); };
    return ask;
}

void Refreshing(benchmark::State& state, const QStringList& folders) {
    ClassFolderCache cache;
    const RefreshAsk ask = Ask(folders);
    const ClassReading first = cache.Refresh(ask);
    const int read = cache.FilesReadSoFar();
    const long long before = BytesRead();
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.Refresh(ask));
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_read"] = static_cast<double>(BytesRead() - before) / n;
    state.counters["files_read"] = (cache.FilesReadSoFar() - read) / n;
    state.counters["pupils"] = static_cast<double>(first.pupils.size());
    state.counters["peak_mb"] = static_cast<double>(ResidentMegabytes());
}

void BM_RefreshAClassNothingChanged(benchmark::State& state) {
    Refreshing(state, {YearGroup()[0]});
}
BENCHMARK(BM_RefreshAClassNothingChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_RefreshTheYearGroupNothingChanged(benchmark::State& state) {
    Refreshing(state, YearGroup());
}
BENCHMARK(BM_RefreshTheYearGroupNothingChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_RefreshALegacyClassNothingChanged(benchmark::State& state) {
    Refreshing(state, LegacyClass());
}
BENCHMARK(BM_RefreshALegacyClassNothingChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Every file read, as a window opening on the class reads it.
void ReadingWhole(benchmark::State& state, const QStringList& folders) {
    const RefreshAsk ask = Ask(folders);
    long long bytes = 0;
    for (auto _ : state) {
        ClassFolderCache cache;
        const long long before = BytesRead();
        benchmark::DoNotOptimize(cache.Refresh(ask));
        bytes += BytesRead() - before;
    }
    state.counters["bytes_read"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_ReadAClassWhole(benchmark::State& state) {
    ReadingWhole(state, {YearGroup()[0]});
}
BENCHMARK(BM_ReadAClassWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ReadALegacyClassWhole(benchmark::State& state) {
    ReadingWhole(state, LegacyClass());
}
BENCHMARK(BM_ReadALegacyClassWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Each round one pupil's game more, published as the pupil's game publishes it, merges and
// all; only the refresh is timed.
void AfterAGameEnded(benchmark::State& state, const QString& folder, bool legacy) {
    ClassFolderCache cache;
    const RefreshAsk ask = Ask({folder});
    cache.Refresh(ask);
    const int read = cache.FilesReadSoFar();
    int game = GamesPublished(folder, 0, legacy);
    long long bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PublishOneGame(folder, 0, game++, legacy);
        const long long before = BytesRead();
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache.Refresh(ask));
        state.PauseTiming();
        bytes += BytesRead() - before;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_read"] = static_cast<double>(bytes) / n;
    state.counters["files_read"] = (cache.FilesReadSoFar() - read) / n;
}

void BM_RefreshAfterOneGameEnded(benchmark::State& state) {
    AfterAGameEnded(state, YearGroup()[1], false);
}
BENCHMARK(BM_RefreshAfterOneGameEnded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_RefreshAfterOneGameEndedInALegacyFile(benchmark::State& state) {
    AfterAGameEnded(state, LegacyClass()[0], true);
}
BENCHMARK(BM_RefreshAfterOneGameEndedInALegacyFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The window opened on the whole year group: when its first figures show, when all of them
// have, and the longest its thread went without turning to a 10 ms timer meanwhile.
void BM_OpenTheWindowOnTheYearGroup(benchmark::State& state) {
    const QStringList folders = YearGroup();
    for (auto _ : state) {
        ClassWindow window(folders, nullptr);
        window.SetOwnerCheck([](uid_t uid, const QString&) { return uid == geteuid(); });
        QElapsedTimer clock;
        qint64 first = -1;
        qint64 stall = 0;
        qint64 lastTick = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            stall = std::max(stall, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        QObject::connect(&window, &ClassWindow::ReadingShown, [&] {
            if (first < 0 && !window.Reading().pupils.empty())
                first = clock.elapsed();
        });
        QSignalSpy shown(&window, &ClassWindow::ReadingShown);
        clock.start();
        ticks.start();
        window.show();
        while (!window.Read() && shown.wait(120000)) {
        }
        const qint64 all = clock.elapsed();
        state.SetIterationTime(static_cast<double>(all) / 1000);
        state.counters["first_figures_ms"] = static_cast<double>(first);
        state.counters["all_figures_ms"] = static_cast<double>(all);
        state.counters["longest_stall_ms"] = static_cast<double>(stall);
        state.counters["pupils"] = static_cast<double>(window.Reading().pupils.size());
        state.counters["peak_mb"] = static_cast<double>(ResidentMegabytes());
    }
}
BENCHMARK(BM_OpenTheWindowOnTheYearGroup)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    TakeOptions(argc, argv);
    return RunQtBenchmarks(argc, argv);
}
