#include "history/history_statistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "history/history_rows.h"
#include "history/kind_reads.h"

namespace {

// The single times are kept beside the running figures because neither the median nor the latest
// clears can be had from totals; they stay in the order of play.
struct Tally {
    CategoryFigures figures;
    std::vector<int> clearedSeconds;
};

// Level, review, form: the rows in the order the window lists them.
using Category = std::tuple<int, bool, int>;

// Normal games by their level and form; review boards, which mix the forms whatever form was
// chosen, by their level alone. A mode this program does not know counts nowhere.
std::optional<Category> CategoryOf(int level, int form, const QString& mode) {
    GameMode m = GameMode::Normal;
    if (!ModeFromCode(mode, m))
        return std::nullopt;
    if (m == GameMode::Review)
        return Category{level, true, 0};
    return Category{level, false, form};
}

// Takes its own copy because nth_element reorders it, while ReadFigures still needs the original
// order for the latest clears. No times give -1.
double Median(std::vector<int> seconds) {
    if (seconds.empty())
        return -1;
    const std::size_t middle = seconds.size() / 2;
    std::nth_element(seconds.begin(), seconds.begin() + middle, seconds.end());
    const int upper = seconds[middle];
    if (seconds.size() % 2 == 1)
        return upper;
    // nth_element leaves nothing larger before the middle, so the greatest value there is the
    // lower of the two middle ones: 40, 10, 30, 20 gives upper 30, lower 20 and a median of 25.
    const int lower = *std::max_element(seconds.begin(), seconds.begin() + middle);
    return (lower + upper) / 2.0;
}

// One pass over the games in the order they were played, counting runs of clears as it goes.
// A game still in play, or one whose program was ended before it, counts for nothing: the
// player neither cleared it nor gave it up.
bool TallyGames(const QSqlDatabase& db, std::map<Category, Tally>& tallies, QSqlError& error) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT level, form, ending = :cleared, seconds, mode FROM games"
                                  " WHERE ending NOT IN (:playing, :interrupted) ORDER BY id"))) {
        error = q.lastError();
        return false;
    }
    q.bindValue(QStringLiteral(":cleared"), EndingCode(GameEnding::Cleared));
    q.bindValue(QStringLiteral(":playing"), InPlayCode());
    q.bindValue(QStringLiteral(":interrupted"), EndingCode(GameEnding::Interrupted));
    q.exec();
    while (q.next()) {
        const std::optional<Category> category =
            CategoryOf(q.value(0).toInt(), q.value(1).toInt(), q.value(4).toString());
        if (!category)
            continue;
        Tally& t = tallies[*category];
        CategoryFigures& f = t.figures;
        ++f.games;
        if (q.value(2).toInt() == 0) {
            f.runNow = 0;
            continue;
        }
        const int seconds = q.value(3).toInt();
        ++f.cleared;
        ++f.runNow;
        f.runMost = std::max(f.runMost, f.runNow);
        f.bestSeconds = f.bestSeconds < 0 ? seconds : std::min(f.bestSeconds, seconds);
        t.clearedSeconds.push_back(seconds);
    }
    error = q.lastError();
    return !error.isValid();
}

// Expressions of picks that did not belong together, from either press; two copies of one
// expression pressed together are one pick of it.
bool ReadWrongExpressions(const QSqlDatabase& db, std::vector<WrongExpression>& wrong,
                          QSqlError& error) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral(
        "SELECT text, answer, sum(n) AS total FROM ("
        " SELECT first_text AS text, first_answer AS answer, count(*) AS n FROM mistakes"
        "  WHERE reason = :tags AND first_answer <> '' GROUP BY first_text, first_answer"
        " UNION ALL"
        " SELECT second_text, second_answer, count(*) FROM mistakes"
        "  WHERE reason = :tags AND second_answer <> ''"
        "   AND NOT (second_text = first_text AND second_answer = first_answer)"
        "  GROUP BY second_text, second_answer)"
        " GROUP BY text, answer ORDER BY total DESC, text LIMIT :shown"));
    if (!prepared) {
        error = q.lastError();
        return false;
    }
    q.bindValue(QStringLiteral(":tags"), ReasonCode(PickRefusal::Tags));
    q.bindValue(QStringLiteral(":shown"), kWrongExpressionsShown);
    q.exec();
    while (q.next())
        wrong.push_back(
            {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), std::nullopt});
    error = q.lastError();
    return !error.isValid();
}

// Fills in the error that ReadWrongExpressions left unset, with one read for all texts. Matching
// is by text alone, so entries that differ only in their answer get the same error, and a text
// with none returned stays unset.
bool NameErrors(const QSqlDatabase& db, std::vector<WrongExpression>& wrong,
                RecordProblem& problem) {
    QStringList texts;
    for (const WrongExpression& w : wrong)
        texts << w.expression;
    const CommonestErrors commonest = ReadCommonestErrors(db, texts);
    if (commonest.problem) {
        problem = commonest.problem;
        return false;
    }
    for (WrongExpression& w : wrong)
        for (const ExpressionError& e : commonest.errors)
            if (e.expression == w.expression)
                w.error = e.error;
    return true;
}

}  // namespace

RecordFigures ReadFigures(const QSqlDatabase& db) {
    RecordFigures figures;
    if (!db.isValid() || !db.isOpen())
        return figures;
    std::map<Category, Tally> tallies;
    QSqlError error;
    if (!TallyGames(db, tallies, error) || !ReadWrongExpressions(db, figures.wrong, error)) {
        RecordFigures none;
        none.problem = ProblemOf(error, db.databaseName());
        return none;
    }
    RecordProblem problem;
    if (!NameErrors(db, figures.wrong, problem)) {
        RecordFigures none;
        none.problem = problem;
        return none;
    }
    for (auto& [category, tally] : tallies) {
        CategoryFigures f = tally.figures;
        std::tie(f.level, f.review, f.form) = category;
        f.medianSeconds = Median(tally.clearedSeconds);
        const std::vector<int>& all = tally.clearedSeconds;
        const std::size_t from = all.size() > kChartedClears ? all.size() - kChartedClears : 0;
        f.latestClears.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
        figures.categories.push_back(std::move(f));
    }
    return figures;
}
