/*
 * Turns the record's reads by kind into one table row for each kind. ReadKindStandings fetches the
 * histories by kind and then the review games, stopping at the first problem; StandingsFrom
 * replays both into review boxes once and builds each standing from the kind's own history and
 * box. Days are compared as the Julian day numbers ReviewDay gives.
 */
#include "play/review/kind_standings.h"

#include <vector>

#include "core/review/kind_strength.h"
#include "history/figures/kind_reads.h"
#include "play/review/review_history.h"

namespace {

// Mistakes of an older record whose time is not known count from the kind's first known
// day, where the boxes place them too; with no day known at all, from today.
std::vector<PicksOnDay> PicksOf(const KindHistory& history, int today) {
    // Takes the first valid day in list order, so this relies on history.days running oldest
    // first.
    int firstKnown = today;
    for (const KindDay& d : history.days) {
        if (d.day.isValid()) {
            firstKnown = ReviewDay(d.day);
            break;
        }
    }
    std::vector<PicksOnDay> picks;
    for (const KindDay& d : history.days) {
        int wrong = 0;
        for (int n : d.mistakes)
            wrong += n;
        // An undated row followed by days 100 and 103 counts on day 100.
        picks.push_back({d.day.isValid() ? ReviewDay(d.day) : firstKnown, d.pairs, wrong});
    }
    return picks;
}

// The most, or of equal counts the error tried first, as for an expression's.
std::optional<PickError> Commonest(const std::array<int, kPickErrors.size()>& counts) {
    std::optional<PickError> most;
    int mostCount = 0;
    for (PickError error : kPickErrors) {
        const int count = counts[static_cast<std::size_t>(error)];
        // Strictly greater, so a tie keeps the earlier error and all zeros leave nothing: counts
        // 2, 5, 5 give the second error.
        if (count > mostCount) {
            most = error;
            mostCount = count;
        }
    }
    return most;
}

KindStanding StandingOf(ExpressionKind kind, const KindHistory& history, const KindBox& box,
                        int today) {
    KindStanding s;
    s.kind = kind;
    std::array<int, kPickErrors.size()> errors{};
    for (const KindDay& d : history.days) {
        s.pairs += d.pairs;
        for (std::size_t e = 0; e < errors.size(); ++e)
            errors[e] += d.mistakes[e];
    }
    for (int n : errors)
        s.mistakes += n;
    s.commonestError = Commonest(errors);
    s.strength = KindStrength(PicksOf(history, today), today);
    s.box = box.box;
    // In no box, due stays an invalid date and dueNow false; dueDay is not read.
    if (box.box != 0) {
        // dueDay is on the ReviewDay scale, a Julian day number, so this turns it back into a
        // date.
        s.due = QDate::fromJulianDay(box.dueDay);
        s.dueNow = box.DueOn(today);
    }
    return s;
}

}  // namespace

KindStandings StandingsFrom(const KindHistories& histories, const ReviewGames& reviews,
                            const QDate& today) {
    const ReviewBoxes boxes = BoxesFromReads(histories, reviews);
    const int day = ReviewDay(today);
    KindStandings standings;
    for (ExpressionKind kind : kExpressionKinds)
        standings.byKind[static_cast<std::size_t>(kind)] =
            StandingOf(kind, histories.Of(kind), boxes.Of(kind), day);
    return standings;
}

KindStandings ReadKindStandings(const QSqlDatabase& db, const QDate& today) {
    const KindHistories histories = ReadKindHistories(db);
    if (histories.problem)
        return {{}, histories.problem};
    const ReviewGames reviews = ReadReviewGames(db);
    if (reviews.problem)
        return {{}, reviews.problem};
    return StandingsFrom(histories, reviews, today);
}
