// Reading the generated record: the statistics window's figures, each kind's history, the
// review games and the commonest errors, and 復習 at 上級 from the record to the dealt board
// beside the plain deal of the same level.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

#include "bench/history/generated_record.h"
#include "core/board/game_context.h"
#include "core/board/names.h"
#include "generator/deal/deal_board.h"
#include "generator/deal/review_deal.h"
#include "history/figures/history_statistics.h"
#include "history/figures/kind_reads.h"
#include "history/record/history_database.h"
#include "history/record/record_worker.h"
#include "play/review/record_review_source.h"
#include "tests/support/fakes.h"
#include "tests/support/quiet_window.h"

namespace {

// One read of the generated record, again and again on one open connection.
template <typename Read>
void MeasureRead(benchmark::State& state, Read read) {
    HistoryDatabase db(ReadRecord().path);
    db.Open(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(read(db.Connection()));
}

void BM_ReadFigures(benchmark::State& state) {
    MeasureRead(state, ReadFigures);
}
BENCHMARK(BM_ReadFigures)->Unit(benchmark::kMillisecond);

// What the review board and the kinds' table will read of the record.
void BM_ReadKindHistories(benchmark::State& state) {
    MeasureRead(state, ReadKindHistories);
}
BENCHMARK(BM_ReadKindHistories)->Unit(benchmark::kMillisecond);

void BM_ReadReviewGames(benchmark::State& state) {
    MeasureRead(state, ReadReviewGames);
}
BENCHMARK(BM_ReadReviewGames)->Unit(benchmark::kMillisecond);

// The errors of the ten expressions the statistics window lists.
void BM_ReadCommonestErrors(benchmark::State& state) {
    QStringList expressions;
    {
        HistoryDatabase db(ReadRecord().path);
        db.Open(false);
        for (const WrongExpression& w : ReadFigures(db.Connection()).wrong)
            expressions << w.expression;
    }
    MeasureRead(state, [&](const QSqlDatabase& c) { return ReadCommonestErrors(c, expressions); });
}
BENCHMARK(BM_ReadCommonestErrors)->Unit(benchmark::kMillisecond);

// 復習 at 上級, from the command to the dealt board: what is due read from the generated
// record, then the review deal; beside it the plain deal of the same level.
struct TopLevelGame {
    TopLevelGame() {
        choices.level = 4;
        choices.form = 4;
        board.rows = RowsForLevel(choices.level);
    }
    Board board;
    DealChoices choices;
    QuietWindow window;
    FakeTime time;
    StdRandomSource random{20261226};
    GameContext game{board, window, random, time};
};

void BM_ReviewFromRecord(benchmark::State& state) {
    RecordWorker record(ReadRecord().path);
    RecordReviewSource source(record, [] { return QDate(2026, 6, 20); });
    TopLevelGame g;
    for (auto _ : state) {
        const DueToday due = source.Due();
        if (due.kinds.empty())
            state.SkipWithError("nothing due in the generated record");
        DealReview(g.game, due.kinds, g.choices);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}
BENCHMARK(BM_ReviewFromRecord)->Unit(benchmark::kMillisecond);

void BM_PlainDealAtTopLevel(benchmark::State& state) {
    TopLevelGame g;
    for (auto _ : state) {
        DealBoard(g.game, g.choices.form);
        benchmark::DoNotOptimize(g.board.tagGrid);
    }
}
BENCHMARK(BM_PlainDealAtTopLevel)->Unit(benchmark::kMillisecond);

}  // namespace
