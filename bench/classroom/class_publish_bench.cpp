// What a pupil's game reads and writes with a class folder set, on records of 100 and of
// 10,000 games already in the folder (in the segments that games published one by one would
// have left): the bytes the whole game reads and writes for a pair taken; and for each game
// that ends, the bytes its publish writes into the folder and reads from it, merges
// included, as the median and the mean over the games that follow, and the time of one
// publish. Run:
//   build/bench/classroom/class_publish_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
// With --folder=DIR the pupil's home and class folder are made inside DIR (a file server's
// mount, say), else in the temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/classroom/counting_file_calls.h"
#include "classroom/pupil/class_publish.h"
#include "classroom/pupil/class_publisher.h"
#include "core/board/game_context.h"
#include "core/board/names.h"
#include "core/platform/login_name.h"
#include "history/history_database.h"
#include "history/history_rows.h"
#include "play/session/game_recorder.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

constexpr int kPairsPerGame = 30;
constexpr int kMistakesPerGame = 3;
constexpr int kMergeWidth = 8;

QString Login() {
    return QString::fromLocal8Bit(LoginName().c_str());
}

// `games` games, numbered from `first`, with their mistakes and pairs, in one transaction.
void AddGames(const QString& record, int first, int games) {
    HistoryDatabase db(record);
    db.Open();
    QSqlDatabase c = db.Connection();
    c.transaction();
    QSqlQuery game(c), mistake(c), pair(c);
    game.prepare(QStringLiteral(
        "INSERT INTO games (game, started_at, level, form, board_number, clearable_only,"
        " seconds, ending, search_used, feedback, undos, restarts, moves, ranked, mode)"
        " VALUES (?, ?, 2, 0, 0, 0, ?, 'cleared', 0, 0, 1, 0, 30, 0, 'normal')"));
    mistake.prepare(QStringLiteral(
        "INSERT INTO mistakes (game, move, first_text, first_answer, second_text,"
        " second_answer, reason, error, kind, at) VALUES (?, ?, '3x+2x', '5x', '6x', '',"
        " 'tags', 'sign', 'like', ?)"));
    pair.prepare(
        QStringLiteral("INSERT INTO pairs (game, move, expression, answer, kind, seconds, at)"
                       " VALUES (?, ?, '2x+x', '3x', 'like', 2.5, ?)"));
    const QDateTime start(QDate(2026, 4, 1), QTime(9, 0));
    for (int g = first; g < first + games; ++g) {
        const QString id = QStringLiteral("bench-%1").arg(g);
        const QString at = start.addSecs(600LL * g).toString(Qt::ISODate);
        for (const QVariant& v : {QVariant(id), QVariant(at), QVariant(60 + g % 200)})
            game.addBindValue(v);
        game.exec();
        for (int m = 1; m <= kMistakesPerGame; ++m) {
            for (const QVariant& v : {QVariant(id), QVariant(m), QVariant(at)})
                mistake.addBindValue(v);
            mistake.exec();
        }
        for (int p = 1; p <= kPairsPerGame; ++p) {
            for (const QVariant& v : {QVariant(id), QVariant(p), QVariant(at)})
                pair.addBindValue(v);
            pair.exec();
        }
    }
    c.commit();
}

PublishOutcome Publish(const QString& record, const QString& folder, FileCalls& calls) {
    PublishJob job;
    job.recordPath = record;
    job.folder = folder;
    job.login = Login();
    return PublishToClass(job, calls);
}

// Where the pupils' homes and class folders are made: --folder, else the temporary folder.
QString& BenchFolder() {
    static QString folder = QDir::tempPath();
    return folder;
}

// A record of `games` games in a class folder, put there as a pupil who played them one by
// one would have: a segment for each eight-digit of the number, largest first.
struct Pupil {
    QTemporaryDir dir{BenchFolder() + QStringLiteral("/moji-publish-bench-XXXXXX")};
    QString record = dir.filePath(QStringLiteral("home/history.sqlite"));
    QString folder = dir.filePath(QStringLiteral("class"));
    int games = 0;

    explicit Pupil(int count) {
        QDir().mkpath(folder);
        SystemFileCalls calls;
        std::vector<int> chunks;
        for (int n = count, whole = 1; n > 0; n /= kMergeWidth, whole *= kMergeWidth)
            chunks.insert(chunks.begin(), n % kMergeWidth, whole);
        for (int chunk : chunks) {
            AddGames(record, games, chunk);
            games += chunk;
            Publish(record, folder, calls);
        }
    }
};

// A game as the recorder writes it: its row at the deal, its mistakes and pairs, its end.
void PlayGame(HistoryDatabase& own, int n) {
    GameRow g;
    g.game = QStringLiteral("played-%1").arg(n);
    g.startedAt = QDateTime::currentDateTime();
    g.level = 2;
    g.seconds = 90;
    g.moves = kPairsPerGame;
    g.ending = GameEnding::Cleared;
    own.WriteGameStart(g);
    for (int m = 1; m <= kMistakesPerGame; ++m)
        own.WriteMistake({g.game, m, "3x+2x", "5x", "6x", "", PickRefusal::Tags, PickError::Sign,
                          ExpressionKind::Like, g.startedAt});
    for (int p = 1; p <= kPairsPerGame; ++p)
        own.WritePair({g.game, p, "2x+x", "3x", ExpressionKind::Like, 2.5, g.startedAt});
    own.WriteGame(g);
}

double Median(std::vector<std::int64_t> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0  ? 0
           : n % 2 ? static_cast<double>(values[n / 2])
                   : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double Mean(const std::vector<std::int64_t>& values) {
    return values.empty() ? 0
                          : static_cast<double>(
                                std::accumulate(values.begin(), values.end(), std::int64_t{0})) /
                                static_cast<double>(values.size());
}

// What reading /proc/self/io costs in its own counts.
std::int64_t ReadingCost() {
    const ProcessBytes a = BytesSoFar();
    const ProcessBytes b = BytesSoFar();
    return b.Both() - a.Both();
}

class FixedTime : public TimeOfDay {
  public:
    double SecondsSinceMidnight() override { return 1000; }
};

// The pair of a like-terms expression as a move leaves it on the board.
void LayPair(Board& board) {
    board.groupForm[3] = 2;
    board.groupA[3] = 2;
    board.groupB[3] = -3;
    board.moveCounter = 2;
    board.undoStack[1][kFirstTagSlot] = -3;
    board.undoStack[1][kSecondTagSlot] = 3;
    board.undoTexts[1][0] = u" -6x";
    board.undoTexts[1][1] = u"2x×(-3)";
}

// The window's thread takes a pair with the class folder set, and the publishing thread
// does what it does meanwhile: the bytes of both, per pair.
void BM_PairTakenWithClassFolder(benchmark::State& state) {
    const Pupil pupil(static_cast<int>(state.range(0)));
    Board board;
    QuietWindow window;
    StdRandomSource random{1};
    FixedTime time;
    GameContext game{board, window, random, time};
    GameRecorder recorder(pupil.record, game);
    recorder.SetClassFolder(pupil.folder);
    LayPair(board);
    recorder.GameDealt(DealChoices{}, 0, false);
    recorder.MoveTaken(board);
    recorder.WaitUntilPublished(std::chrono::seconds(60));
    const std::int64_t cost = ReadingCost();
    std::vector<std::int64_t> bytes;
    for (auto _ : state) {
        const ProcessBytes before = BytesSoFar();
        recorder.MoveTaken(board);
        recorder.WaitUntilPublished(std::chrono::seconds(60));
        bytes.push_back(BytesSoFar().Both() - before.Both() - cost);
    }
    state.counters["bytes_per_pair_median"] = Median(bytes);
    state.counters["bytes_per_pair_mean"] = Mean(bytes);
}
BENCHMARK(BM_PairTakenWithClassFolder)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// Each game of `games` that end after the record's games, published as it ends.
void BM_GameEndedIntoClassFolder(benchmark::State& state) {
    const Pupil pupil(static_cast<int>(state.range(0)));
    const int window = static_cast<int>(state.range(1));
    HistoryDatabase own(pupil.record);
    CountingFileCalls calls(QFile::encodeName(pupil.folder));
    std::vector<std::int64_t> written, read, whole, micros;
    int merges = 0;
    for (auto _ : state) {
        for (int n = 0; n < window; ++n) {
            PlayGame(own, n);
            const std::int64_t w = calls.written, r = calls.read;
            const ProcessBytes before = BytesSoFar();
            const auto started = std::chrono::steady_clock::now();
            const PublishOutcome outcome = Publish(pupil.record, pupil.folder, calls);
            micros.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - started)
                                 .count());
            whole.push_back(BytesSoFar().Both() - before.Both());
            written.push_back(calls.written - w);
            read.push_back(calls.read - r);
            merges += outcome.merges;
        }
    }
    state.counters["folder_written_median"] = Median(written);
    state.counters["folder_written_mean"] = Mean(written);
    state.counters["folder_read_mean"] = Mean(read);
    state.counters["publish_io_median"] = Median(whole);
    state.counters["publish_io_mean"] = Mean(whole);
    state.counters["publish_ms_median"] = Median(micros) / 1000;
    state.counters["publish_ms_mean"] = Mean(micros) / 1000;
    state.counters["merges"] = merges;
    state.counters["files"] =
        static_cast<double>(QDir(pupil.folder).entryList(QDir::Files | QDir::Hidden).size());
}
BENCHMARK(BM_GameEndedIntoClassFolder)
    ->Args({100, 512})
    ->Args({10000, 512})
    ->Args({10000, 4096})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--folder=", 9) != 0)
            continue;
        BenchFolder() = QString::fromLocal8Bit(argv[i] + 9);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
