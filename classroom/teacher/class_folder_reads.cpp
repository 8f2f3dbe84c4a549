#include "classroom/teacher/class_folder_reads.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "history/history_rows.h"

namespace {

constexpr int kDaysCounted = 7;

using ErrorCounts = std::array<int, kPickErrors.size()>;

struct OpenedPupil {
    QString file;
    QString name;
    std::unique_ptr<PupilFile> pupil;
};

struct Folder {
    bool listed = false;
    std::vector<OpenedPupil> opened;  // by file name
    std::vector<SkippedFile> skipped;
};

// Runs `statement` with `values` bound in order, row by row; the error of a step that failed.
std::optional<QSqlError> Run(const QSqlDatabase& db, const char* statement,
                             const QVariantList& values,
                             const std::function<void(const QSqlQuery&)>& row) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(statement)))
        return q.lastError();
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return q.lastError();
    while (q.next())
        row(q);
    if (q.lastError().isValid())
        return q.lastError();
    return std::nullopt;
}

QDateTime TimeOf(const QVariant& stored) {
    return QDateTime::fromString(stored.toString(), Qt::ISODate);
}

QString NameOf(const ClassReadingAsk& ask, const QString& login) {
    return ask.nameOf ? ask.nameOf(login) : login;
}

Folder OpenFolder(const ClassReadingAsk& ask) {
    Folder folder;
    const QDir dir(ask.folder);
    for (const QString& file : PupilFileNames(ask.folder, folder.listed)) {
        auto pupil = std::make_unique<PupilFile>(dir.filePath(file), ask.owner);
        if (const std::optional<PupilFileFault> fault = pupil->Fault())
            folder.skipped.push_back({file, *fault});
        else
            folder.opened.push_back({file, NameOf(ask, LoginOfPupilFile(file)), std::move(pupil)});
    }
    return folder;
}

// A file whose reading fails is skipped like one that would not open, and read again the
// next time.
void Skip(Folder& folder, std::size_t index, const QSqlError& error) {
    folder.skipped.push_back({folder.opened[index].file, FaultOfError(error)});
    folder.opened.erase(folder.opened.begin() + static_cast<std::ptrdiff_t>(index));
}

void SortSkipped(std::vector<SkippedFile>& skipped) {
    std::sort(skipped.begin(), skipped.end(),
              [](const SkippedFile& a, const SkippedFile& b) { return a.file < b.file; });
}

// Times are compared as the file keeps them: the pupils' games write the local time of the
// school's machines, in one form.
std::optional<QSqlError> ReadGames(const QSqlDatabase& db, const QDateTime& since,
                                   PupilFigures& f) {
    return Run(db,
               "SELECT coalesce(sum(ending NOT IN (?, ?)), 0), coalesce(sum(ending = ?), 0),"
               " coalesce(sum(CASE WHEN started_at >= ? THEN seconds END), 0), max(started_at)"
               " FROM games",
               {InPlayCode(), EndingCode(GameEnding::Interrupted), EndingCode(GameEnding::Cleared),
                since.toString(Qt::ISODate)},
               [&](const QSqlQuery& q) {
                   f.games = q.value(0).toInt();
                   f.cleared = q.value(1).toInt();
                   f.minutesLastWeek = (q.value(2).toInt() + 30) / 60;
                   f.lastGameAt = TimeOf(q.value(3));
               });
}

std::optional<QSqlError> ReadPairs(const QSqlDatabase& db, PupilFigures& f) {
    return Run(db, "SELECT kind, count(*) FROM pairs GROUP BY kind", {}, [&](const QSqlQuery& q) {
        const int n = q.value(1).toInt();
        f.pairs += n;
        if (const std::optional<ExpressionKind> kind = KindOfCodeText(q.value(0).toString()))
            f.kinds[static_cast<std::size_t>(*kind)].pairs += n;
    });
}

std::optional<QSqlError> ReadMistakes(const QSqlDatabase& db, PupilFigures& f,
                                      ErrorCounts& errors) {
    return Run(db, "SELECT kind, error, count(*) FROM mistakes GROUP BY kind, error", {},
               [&](const QSqlQuery& q) {
                   const int n = q.value(2).toInt();
                   f.mistakes += n;
                   errors[static_cast<std::size_t>(ErrorOfCodeText(q.value(1).toString()))] += n;
                   if (const auto kind = KindOfCodeText(q.value(0).toString()))
                       f.kinds[static_cast<std::size_t>(*kind)].mistakes += n;
               });
}

// As the statistics window counts a pupil's own: the expressions of picks that did not
// belong together, from either press.
using MissedCounts = std::map<std::pair<QString, QString>, int>;

std::optional<QSqlError> ReadMissed(const QSqlDatabase& db, MissedCounts& missed) {
    const QString tags = ReasonCode(PickRefusal::Tags);
    return Run(db,
               "SELECT first_text, first_answer, count(*) FROM mistakes"
               " WHERE reason = ? AND first_answer <> '' GROUP BY 1, 2"
               " UNION ALL"
               " SELECT second_text, second_answer, count(*) FROM mistakes"
               " WHERE reason = ? AND second_answer <> '' GROUP BY 1, 2",
               {tags, tags}, [&](const QSqlQuery& q) {
                   missed[{q.value(0).toString(), q.value(1).toString()}] += q.value(2).toInt();
               });
}

// Of equal shares or counts, the kind or error first in its list.
void FindWeakest(PupilFigures& f, const ErrorCounts& own) {
    for (ExpressionKind kind : kExpressionKinds) {
        const KindShare& s = f.kinds[static_cast<std::size_t>(kind)];
        if (s.Tried() && (!f.weakestKind ||
                          s.Right() < f.kinds[static_cast<std::size_t>(*f.weakestKind)].Right()))
            f.weakestKind = kind;
    }
    for (PickError error : kPickErrors) {
        const int n = own[static_cast<std::size_t>(error)];
        if (n > 0 && (!f.commonestError || n > own[static_cast<std::size_t>(*f.commonestError)]))
            f.commonestError = error;
    }
}

std::optional<QSqlError> ReadPupil(const QSqlDatabase& db, const QDateTime& since, PupilFigures& f,
                                   MissedCounts& missed, ErrorCounts& own) {
    std::optional<QSqlError> error = ReadGames(db, since, f);
    if (!error)
        error = ReadPairs(db, f);
    if (!error)
        error = ReadMistakes(db, f, own);
    if (!error)
        error = ReadMissed(db, missed);
    if (!error)
        FindWeakest(f, own);
    return error;
}

std::vector<WrongExpression> MostMissed(const MissedCounts& counts) {
    std::vector<WrongExpression> all;
    for (const auto& [expression, n] : counts)
        all.push_back({expression.first, expression.second, n, std::nullopt});
    // Stable on the map's order: of equal counts, the expression first in text order.
    std::stable_sort(
        all.begin(), all.end(),
        [](const WrongExpression& a, const WrongExpression& b) { return a.count > b.count; });
    if (all.size() > static_cast<std::size_t>(kWrongExpressionsShown))
        all.resize(kWrongExpressionsShown);
    return all;
}

// The board of the numbered game started last, over every file; 0 when there is none.
int LatestBoard(Folder& folder) {
    QDateTime latest;
    int board = 0;
    for (std::size_t i = folder.opened.size(); i-- > 0;) {
        const std::optional<QSqlError> error =
            Run(folder.opened[i].pupil->Connection(),
                "SELECT board_number, started_at FROM games WHERE board_number > 0"
                " ORDER BY started_at DESC, id DESC LIMIT 1",
                {}, [&](const QSqlQuery& q) {
                    const QDateTime at = TimeOf(q.value(1));
                    if (board == 0 || at > latest) {
                        latest = at;
                        board = q.value(0).toInt();
                    }
                });
        if (error)
            Skip(folder, i, *error);
    }
    return board;
}

// Games still in play have no result yet; they arrive at a later reading.
std::vector<RaceGame> RaceOn(Folder& folder, int board) {
    std::vector<RaceGame> games;
    for (std::size_t i = folder.opened.size(); i-- > 0;) {
        std::vector<RaceGame> own;
        const std::optional<QSqlError> error =
            Run(folder.opened[i].pupil->Connection(),
                "SELECT g.started_at, g.ending, g.seconds, g.undos, g.search_used,"
                " (SELECT count(*) FROM mistakes m WHERE m.game = g.game)"
                " FROM games g WHERE g.board_number = ? AND g.ending <> ?",
                {board, InPlayCode()}, [&](const QSqlQuery& q) {
                    RaceGame g;
                    g.name = folder.opened[i].name;
                    g.startedAt = TimeOf(q.value(0));
                    EndingFromCode(q.value(1).toString(), g.ending);
                    g.seconds = q.value(2).toInt();
                    g.undos = q.value(3).toInt();
                    g.searchUsed = q.value(4).toInt() != 0;
                    g.mistakes = q.value(5).toInt();
                    own.push_back(std::move(g));
                });
        if (error)
            Skip(folder, i, *error);
        else
            games.insert(games.end(), own.begin(), own.end());
    }
    std::sort(games.begin(), games.end(), [](const RaceGame& a, const RaceGame& b) {
        const bool aCleared = a.ending == GameEnding::Cleared;
        const bool bCleared = b.ending == GameEnding::Cleared;
        if (aCleared != bCleared)
            return aCleared;
        // A game killed before it ended has no time of its own: after those that have one.
        const bool aCut = a.ending == GameEnding::Interrupted;
        const bool bCut = b.ending == GameEnding::Interrupted;
        if (aCut != bCut)
            return bCut;
        if (a.seconds != b.seconds)
            return a.seconds < b.seconds;
        return a.startedAt < b.startedAt;
    });
    return games;
}

ClassRace RaceOf(Folder& folder, int board, int latest) {
    ClassRace race;
    race.board = board > 0 ? board : latest;
    if (race.board > 0)
        race.games = RaceOn(folder, race.board);
    return race;
}

}  // namespace

std::optional<double> PupilFigures::MistakesPer100Pairs() const {
    if (pairs == 0)
        return std::nullopt;
    return 100.0 * mistakes / pairs;
}

ClassReading ReadClassFolder(const ClassReadingAsk& ask) {
    ClassReading reading;
    Folder folder = OpenFolder(ask);
    reading.folderListed = folder.listed;
    const QDateTime since = ask.now.addDays(-kDaysCounted);
    MissedCounts missed;
    for (std::size_t i = folder.opened.size(); i-- > 0;) {
        PupilFigures f;
        f.file = folder.opened[i].file;
        f.name = folder.opened[i].name;
        MissedCounts ownMissed;
        ErrorCounts ownErrors{};
        if (const std::optional<QSqlError> error =
                ReadPupil(folder.opened[i].pupil->Connection(), since, f, ownMissed, ownErrors)) {
            Skip(folder, i, *error);
            continue;
        }
        for (const auto& [expression, n] : ownMissed)
            missed[expression] += n;
        for (std::size_t e = 0; e < ownErrors.size(); ++e)
            reading.errors[e] += ownErrors[e];
        reading.pupils.push_back(std::move(f));
    }
    // Read from the last, so that a file skipped leaves the others' places as they were.
    std::reverse(reading.pupils.begin(), reading.pupils.end());
    reading.missed = MostMissed(missed);
    reading.latestBoard = LatestBoard(folder);
    reading.race = RaceOf(folder, ask.board, reading.latestBoard);
    reading.skipped = std::move(folder.skipped);
    SortSkipped(reading.skipped);
    return reading;
}

ClassRace ReadClassRace(const ClassReadingAsk& ask) {
    Folder folder = OpenFolder(ask);
    const int latest = ask.board > 0 ? 0 : LatestBoard(folder);
    return RaceOf(folder, ask.board, latest);
}
