// The history benchmarks' run: recording (what the window's thread does, and what the
// record's thread then writes; record_writes_bench.cpp), reading the record by kind and 復習
// from the record (record_reads_bench.cpp) and opening the statistics window
// (statistics_window_bench.cpp), on a generated record of 10,000 games with three mistakes
// each and all their pairs (generated_record.h). Baselines in the same run: an empty
// transaction on the same file, and a bare window of the same size. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/history/history_bench --benchmark_repetitions=9
// With --record-folder=DIR the records are made in a folder of their own inside DIR (a file
// server's mount, say) instead of the temporary folder, and --record-games=N makes them of N
// games. With --make-record=PATH it only writes such a record to PATH (to look at it in the
// game).
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "bench/history/generated_record.h"
#include "bench/qt_benchmark_main.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--make-record=", 14) == 0) {
            QCoreApplication app(argc, argv);
            MakeRecord(QString::fromLocal8Bit(argv[i] + 14));
            return 0;
        }
        const bool folder = std::strncmp(argv[i], "--record-folder=", 16) == 0;
        const bool games = std::strncmp(argv[i], "--record-games=", 15) == 0;
        if (folder)
            RecordFolder() = QString::fromLocal8Bit(argv[i] + 16);
        if (games)
            RecordGames() = std::max(1, std::atoi(argv[i] + 15));
        if (folder || games) {
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    return RunQtBenchmarks(argc, argv, [] {
        delete &ReadRecord();
        delete &WriteRecord();
        delete &ClassFolder();
    });
}
