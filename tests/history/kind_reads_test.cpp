// The record read by kind: each kind's pairs and mistakes day by day, whether a mistake was
// counted with a later pair or not yet; the review games with their kinds and misses; each
// expression's commonest error; and every read that fails saying why instead of reading
// empty.
#include "history/figures/kind_reads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QDateTime kMorning(QDate(2026, 12, 24), QTime(9, 0), QTimeZone::utc());

QDateTime Minute(int n) {
    return kMorning.addSecs(60 * n);
}

MistakeRow Missed(const QString& game, std::optional<ExpressionKind> kind, PickError error,
                  const QDateTime& at, const char* expression = "3x+2x") {
    MistakeRow m = Mistake(game, expression, "5x", "6x", "", PickRefusal::Tags, 1, error, kind);
    if (!kind)
        m.firstAnswer.clear();
    m.at = at;
    return m;
}

PairRow Taken(const QString& game, ExpressionKind kind, const QDateTime& at) {
    return {game, 1, "3x+2x", "5x", kind, 2.5, at};
}

KindDay Day(const QDate& day, int pairs, std::map<PickError, int> mistakes = {}) {
    KindDay d{day, pairs, {}};
    for (const auto& [error, n] : mistakes)
        d.mistakes[static_cast<std::size_t>(error)] = n;
    return d;
}

GameRow Review(int n) {
    GameRow g = Game(n);
    g.mode = GameMode::Review;
    return g;
}

class KindReadsTest : public ::testing::Test {
  protected:
    void Write(const MistakeRow& m) { ASSERT_TRUE(db.WriteMistake(m)); }
    void Write(const PairRow& p) { ASSERT_TRUE(db.WritePair(p)); }
    void Write(const GameRow& g) { ASSERT_TRUE(db.WriteGameStart(g)); }

    ScratchRecord scratch;
    HistoryDatabase db{scratch.Path()};
};

// A mistake is counted in the tallies with the next pair written, and read from the
// mistakes themselves until then: the days are the same either way.
TEST_F(KindReadsTest, EachKindsPairsAndMistakesDayByDay) {
    const QDate first = kMorning.date();
    const QDateTime nextDay = kMorning.addDays(1);
    Write(Missed("g", ExpressionKind::Like, PickError::Sign, Minute(1)));
    Write(Taken("g", ExpressionKind::Like, Minute(2)));
    Write(Taken("g", ExpressionKind::Times, Minute(3)));
    Write(Missed("g", std::nullopt, PickError::Other, Minute(4)));  // two answers
    Write(Missed("g", ExpressionKind::Like, PickError::Combine, Minute(5)));
    Write(Taken("g", ExpressionKind::Like, Minute(6)));
    Write(Missed("h", ExpressionKind::Times, PickError::Operation, nextDay));

    auto expectDays = [&](int likePairsNextDay) {
        const KindHistories read = ReadKindHistories(db.Connection());
        ASSERT_FALSE(read.problem);
        std::vector<KindDay> like = {
            Day(first, 2, {{PickError::Sign, 1}, {PickError::Combine, 1}})};
        if (likePairsNextDay > 0)
            like.push_back(Day(nextDay.date(), likePairsNextDay));
        EXPECT_EQ(read.Of(ExpressionKind::Like).days, like);
        EXPECT_THAT(
            read.Of(ExpressionKind::Times).days,
            ElementsAre(Day(first, 1), Day(nextDay.date(), 0, {{PickError::Operation, 1}})));
        EXPECT_EQ(read.Of(ExpressionKind::Like).lastMistakeAt, Minute(5));
        EXPECT_EQ(read.Of(ExpressionKind::Times).lastMistakeAt, nextDay);
        for (ExpressionKind other : {ExpressionKind::LikeNeg, ExpressionKind::Const,
                                     ExpressionKind::TimesNeg, ExpressionKind::DivideNeg}) {
            EXPECT_THAT(read.Of(other).days, IsEmpty()) << KindCode(other);
            EXPECT_FALSE(read.Of(other).lastMistakeAt.isValid()) << KindCode(other);
        }
    };
    {
        SCOPED_TRACE("the last mistake not counted yet");
        expectDays(0);
    }
    Write(Taken("h", ExpressionKind::Like, nextDay.addSecs(60)));
    {
        SCOPED_TRACE("counted with the pair after it");
        expectDays(1);
    }
}

// Cleared, the record counts from nothing again: the mistake written next, whose number
// the file gives again, is counted too.
TEST_F(KindReadsTest, AClearedRecordCountsAgainFromNothing) {
    for (int i = 0; i < 3; ++i)
        Write(Missed("g", ExpressionKind::Like, PickError::Sign, Minute(i)));
    Write(Taken("g", ExpressionKind::Like, Minute(5)));
    ASSERT_TRUE(db.Clear());
    EXPECT_THAT(ReadKindHistories(db.Connection()).Of(ExpressionKind::Like).days, IsEmpty());
    Write(Missed("g", ExpressionKind::Divide, PickError::Other, Minute(10)));
    Write(Taken("g", ExpressionKind::Divide, Minute(11)));
    Write(Missed("g", ExpressionKind::Divide, PickError::Sign, Minute(12)));
    const KindHistories read = ReadKindHistories(db.Connection());
    EXPECT_THAT(read.Of(ExpressionKind::Like).days, IsEmpty());
    EXPECT_THAT(
        read.Of(ExpressionKind::Divide).days,
        ElementsAre(Day(kMorning.date(), 1, {{PickError::Other, 1}, {PickError::Sign, 1}})));
}

// A review game lists the kinds of the pairs taken in it, missed when a mistake of the kind
// was made in it, before its pair or after, counted or not yet; a kind only missed in it, a
// normal game and a review game without a pair are not listed.
TEST_F(KindReadsTest, ReviewGamesListTheKindsTakenAndWhetherTheyWereMissed) {
    const GameRow first = Review(1);
    const GameRow second = Review(2);
    const GameRow normal = Game(3);
    const GameRow untouched = Review(4);
    for (const GameRow& g : {first, second, normal, untouched})
        Write(g);
    Write(Missed(first.game, ExpressionKind::Times, PickError::Operation, Minute(1)));
    Write(Taken(first.game, ExpressionKind::Like, Minute(2)));
    Write(Taken(first.game, ExpressionKind::Times, Minute(3)));
    Write(Taken(first.game, ExpressionKind::Like, Minute(4)));
    Write(Missed(first.game, ExpressionKind::Const, PickError::Constant, Minute(5)));
    Write(Taken(normal.game, ExpressionKind::Like, Minute(6)));
    Write(Missed(normal.game, ExpressionKind::Like, PickError::Sign, Minute(7)));
    Write(Taken(second.game, ExpressionKind::Like, Minute(8)));
    Write(Missed(second.game, ExpressionKind::Like, PickError::Sign, Minute(9)));

    auto expectGames = [&] {
        const ReviewGames read = ReadReviewGames(db.Connection());
        ASSERT_FALSE(read.problem);
        ASSERT_EQ(read.games.size(), 2u);
        EXPECT_EQ(read.games[0].game, first.game);
        EXPECT_EQ(read.games[0].startedAt, first.startedAt);
        EXPECT_EQ(read.games[0].ending, GameEnding::Interrupted);  // still in play
        EXPECT_THAT(read.games[0].kinds, ElementsAre(ReviewKind{ExpressionKind::Like, false},
                                                     ReviewKind{ExpressionKind::Times, true}));
        EXPECT_EQ(read.games[1].game, second.game);
        EXPECT_THAT(read.games[1].kinds, ElementsAre(ReviewKind{ExpressionKind::Like, true}));
    };
    {
        SCOPED_TRACE("the last mistake not counted yet");
        expectGames();
    }
    Write(Taken(normal.game, ExpressionKind::Divide, Minute(10)));
    {
        SCOPED_TRACE("counted with a later pair");
        expectGames();
    }
}

// The top ten's expressions by the error their picks were most often named by.
TEST_F(KindReadsTest, EachExpressionsCommonestErrorFromEitherPress) {
    auto add = [&](const MistakeRow& m, int times) {
        for (int i = 0; i < times; ++i)
            Write(m);
    };
    auto pick = [](const char* first, const char* firstAnswer, const char* second,
                   const char* secondAnswer, PickError error,
                   PickRefusal reason = PickRefusal::Tags) {
        return Mistake("g", first, firstAnswer, second, secondAnswer, reason, 1, error);
    };
    add(pick("3x+2x", "5x", "-5x", "", PickError::Sign), 2);
    add(pick("x", "", "3x+2x", "5x", PickError::Combine), 2);  // as many, from the second press
    add(pick("4x-x", "3x", "5x", "", PickError::Combine), 1);
    add(pick("4x-x", "3x", "2x×3", "6x", PickError::Other), 1);  // two expressions: both count
    add(pick("4x-x", "3x", "3x", "", PickError::Position, PickRefusal::Position), 5);
    const CommonestErrors read =
        ReadCommonestErrors(db.Connection(), {"4x-x", "12x÷3", "3x+2x", "2x×3"});
    ASSERT_FALSE(read.problem);
    ASSERT_EQ(read.errors.size(), 3u);
    const std::tuple<QString, PickError, int> want[] = {
        {"4x-x", PickError::Combine, 1},  // not the picks out of line; Combine before Other
        {"3x+2x", PickError::Sign, 2},    // Sign tried before Combine
        {"2x×3", PickError::Other, 1},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const ExpressionError& e = read.errors[i];
        EXPECT_EQ(std::tie(e.expression, e.error, e.count), want[i]) << i;
    }
    EXPECT_THAT(ReadCommonestErrors(db.Connection(), {}).errors, IsEmpty());
}

// A query that fails gives nothing and says why, as the figures do; no connection gives
// nothing and says nothing.
TEST_F(KindReadsTest, AReadThatFailsGivesNothingAndSaysWhy) {
    struct Read {
        const char* what;
        std::function<std::pair<RecordProblem, bool>(const QSqlDatabase&)> read;  // and empty
    };
    const Read reads[] = {
        {"histories",
         [](const QSqlDatabase& c) {
             const KindHistories h = ReadKindHistories(c);
             return std::pair{h.problem, h.Of(ExpressionKind::Like).days.empty()};
         }},
        {"review games",
         [](const QSqlDatabase& c) {
             const ReviewGames r = ReadReviewGames(c);
             return std::pair{r.problem, r.games.empty()};
         }},
        {"commonest errors",
         [](const QSqlDatabase& c) {
             const CommonestErrors e = ReadCommonestErrors(c, {"3x+2x"});
             return std::pair{e.problem, e.errors.empty()};
         }},
    };
    const struct {
        const char* dropped;
        std::vector<const char*> failing;
    } cases[] = {
        {"kind_days", {"histories"}},
        {"kind_days_upto", {"histories", "review games"}},
        {"review_kinds", {"review games"}},
        {"mistakes", {"histories", "review games", "commonest errors"}},
    };
    for (const auto& c : cases) {
        ScratchRecord scratch;
        HistoryDatabase db(scratch.Path());
        ASSERT_TRUE(db.WriteGameStart(Review(1)));
        ASSERT_TRUE(db.WriteMistake(
            Missed(Review(1).game, ExpressionKind::Like, PickError::Sign, Minute(1))));
        ASSERT_TRUE(db.WritePair(Taken(Review(1).game, ExpressionKind::Like, Minute(2))));
        ASSERT_TRUE(db.WriteMistake(
            Missed(Review(1).game, ExpressionKind::Like, PickError::Sign, Minute(3))));
        ASSERT_TRUE(QSqlQuery(db.Connection())
                        .exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.dropped))));
        for (const Read& r : reads) {
            SCOPED_TRACE(std::string(r.what) + " without " + c.dropped);
            const bool fails = std::find_if(c.failing.begin(), c.failing.end(), [&](const char* f) {
                                   return std::string(f) == r.what;
                               }) != c.failing.end();
            const auto [problem, empty] = r.read(db.Connection());
            if (!fails) {
                EXPECT_FALSE(problem) << problem.detail.toStdString();
                continue;
            }
            EXPECT_EQ(problem.fault, RecordFault::Failed);
            EXPECT_TRUE(problem.detail.contains(QLatin1String(c.dropped)))
                << problem.detail.toStdString();
            EXPECT_TRUE(empty) << "nothing rather than some";
        }
    }
    for (const Read& r : reads) {
        const auto [problem, empty] = r.read(QSqlDatabase());
        EXPECT_FALSE(problem) << r.what;
        EXPECT_TRUE(empty) << r.what;
    }
}

}  // namespace
