#include "history/history_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "history/history_rows.h"

const char* const kFirstSchema[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " game TEXT NOT NULL UNIQUE,"
    " started_at TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " form INTEGER NOT NULL,"
    " clearable_only INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " ending TEXT NOT NULL,"
    " search_used INTEGER NOT NULL,"
    " undos INTEGER NOT NULL,"
    " restarts INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " ranked INTEGER NOT NULL)",
    "CREATE TABLE mistakes ("
    " id INTEGER PRIMARY KEY,"
    " game TEXT NOT NULL,"
    " move INTEGER NOT NULL,"
    " first_text TEXT NOT NULL,"
    " second_text TEXT NOT NULL,"
    " reason TEXT NOT NULL)",
    nullptr,
};

namespace {

// Numbered boards, the mistake explanations, and the right answers of the expressions
// picked wrongly, so that the record can tell what to practise.
const char* const kSecondStep[] = {
    "ALTER TABLE games ADD COLUMN board_number INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE games ADD COLUMN feedback INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE mistakes ADD COLUMN first_answer TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE mistakes ADD COLUMN second_answer TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX games_by_category ON games (level, form, id)",
    // The expressions most often wrong are counted from these without sorting the table.
    "CREATE INDEX mistakes_by_first ON mistakes (reason, first_text, first_answer)",
    "CREATE INDEX mistakes_by_second ON mistakes (reason, second_text, second_answer)",
    nullptr,
};

// A game's row is written when its board is dealt, in play ("playing") until the game ends,
// and a row left in play by a program that was ended first becomes "interrupted". A program
// of an earlier layout would count those as games given up, so the file says it has them.
// Every deal writes a row, and nothing reads the games by level and form apart from
// the others: the index on them only made every row's write dearer.
const char* const kThirdStep[] = {
    "DROP INDEX IF EXISTS games_by_category",
    nullptr,
};

// Every mistake is named by its error and the kind of its expression, every pair taken is
// kept with its kind and pace, each with the time it was made, and a game says whether it
// was a review board.
//
// The kinds are read day by day, and the review games kind by kind, from tallies that the
// file keeps itself as each pair is written: pairs far outnumber mistakes and games, and
// reading through them would take longer the more a pupil has played. A mistake's own
// write stays as short as it was: the mistakes written since the latest pair are counted
// with the next pair, and read from the mistakes themselves until then (kind_days_upto is
// the last mistake counted).
const char* const kFourthStep[] = {
    "ALTER TABLE mistakes ADD COLUMN error TEXT NOT NULL DEFAULT 'other'",
    "ALTER TABLE mistakes ADD COLUMN kind TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE mistakes ADD COLUMN at TEXT NOT NULL DEFAULT ''",
    "UPDATE mistakes SET at = coalesce("
    " (SELECT started_at FROM games WHERE games.game = mistakes.game), '')",
    "ALTER TABLE games ADD COLUMN mode TEXT NOT NULL DEFAULT 'normal'",
    "CREATE TABLE pairs ("
    " id INTEGER PRIMARY KEY,"
    " game TEXT NOT NULL,"
    " move INTEGER NOT NULL,"
    " expression TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " seconds REAL NOT NULL,"
    " at TEXT NOT NULL)",
    // `pick` is "pair" or an error code; `last_at` the latest of them.
    "CREATE TABLE kind_days ("
    " kind TEXT NOT NULL,"
    " day TEXT NOT NULL,"
    " pick TEXT NOT NULL,"
    " n INTEGER NOT NULL,"
    " last_at TEXT NOT NULL,"
    " PRIMARY KEY (kind, day, pick)) WITHOUT ROWID",
    "CREATE TABLE kind_days_upto (mistake INTEGER NOT NULL)",
    "CREATE TABLE review_kinds ("
    " game TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " pairs INTEGER NOT NULL,"
    " missed INTEGER NOT NULL,"
    " PRIMARY KEY (game, kind)) WITHOUT ROWID",
    "CREATE TRIGGER pair_counted AFTER INSERT ON pairs BEGIN"
    " INSERT INTO kind_days SELECT kind, substr(at, 1, 10), error, count(*), max(at)"
    "  FROM mistakes WHERE id > (SELECT mistake FROM kind_days_upto) AND kind <> ''"
    "  GROUP BY 1, 2, 3"
    "  ON CONFLICT DO UPDATE SET n = n + excluded.n, last_at = max(last_at, excluded.last_at);"
    " INSERT INTO review_kinds SELECT m.game, m.kind, 0, 1"
    "  FROM mistakes m JOIN games g ON g.game = m.game"
    "  WHERE m.id > (SELECT mistake FROM kind_days_upto) AND m.kind <> ''"
    "  AND g.mode = 'review' GROUP BY 1, 2"
    "  ON CONFLICT DO UPDATE SET missed = 1;"
    " UPDATE kind_days_upto SET mistake = (SELECT max(id) FROM mistakes)"
    "  WHERE mistake < (SELECT max(id) FROM mistakes);"
    " INSERT INTO kind_days SELECT NEW.kind, substr(NEW.at, 1, 10), 'pair', 1, NEW.at"
    "  WHERE NEW.kind <> ''"
    "  ON CONFLICT DO UPDATE SET n = n + 1, last_at = max(last_at, excluded.last_at);"
    " INSERT INTO review_kinds SELECT NEW.game, NEW.kind, 1, 0 FROM games"
    "  WHERE game = NEW.game AND mode = 'review' AND NEW.kind <> ''"
    "  ON CONFLICT DO UPDATE SET pairs = pairs + 1;"
    " END",
    nullptr,
};

// Once the older mistakes are named: an older record has no pairs and no review games.
const char* const kFourthStepCounts[] = {
    "INSERT INTO kind_days SELECT kind, substr(at, 1, 10), error, count(*), max(at)"
    " FROM mistakes WHERE kind <> '' GROUP BY 1, 2, 3",
    "INSERT INTO kind_days_upto SELECT coalesce(max(id), 0) FROM mistakes",
    nullptr,
};

// The teacher's assignment a game was dealt for, and what the pupil's game has put into
// each class folder (classroom/pupil/publish_state.h): the segments it has made there, and
// the games it has put into them. The games below a folder's mark are all in the folder or
// never go there; the few above it that are, or are on their way, are listed by key. So a
// publish reads only the rows since the mark, by their numbers, and the record's big tables
// need no index of their own for it.
const char* const kFifthStep[] = {
    "ALTER TABLE games ADD COLUMN assignment TEXT NOT NULL DEFAULT ''",
    // `game` is the key of the game numbered `games_id`: a record emptied since shows
    // itself by a different game there, or none.
    "CREATE TABLE class_published_upto ("
    " folder TEXT NOT NULL PRIMARY KEY,"
    " games_id INTEGER NOT NULL,"
    " game TEXT NOT NULL,"
    " mistakes_id INTEGER NOT NULL,"
    " pairs_id INTEGER NOT NULL)",
    // `segment` is the segment that holds the game, or '' for a game the folder had before
    // (in the file older games wrote there).
    "CREATE TABLE class_published ("
    " folder TEXT NOT NULL,"
    " game TEXT NOT NULL,"
    " segment TEXT NOT NULL,"
    " PRIMARY KEY (folder, game)) WITHOUT ROWID",
    // `state` is "pending" from before its file is put into the folder until it is known to
    // be there, "published", or "replaced" by a merge and to be removed from the folder;
    // `temporary` the name it is written under first; `merged_into` the pending merge that
    // takes it in. A pending new segment carries the folder's mark as it will be once the
    // segment is there.
    "CREATE TABLE class_segments ("
    " folder TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " tier INTEGER NOT NULL,"
    " state TEXT NOT NULL,"
    " temporary TEXT NOT NULL,"
    " merged_into TEXT NOT NULL DEFAULT '',"
    " upto_games_id INTEGER,"
    " upto_game TEXT,"
    " upto_mistakes_id INTEGER,"
    " upto_pairs_id INTEGER,"
    " PRIMARY KEY (folder, name)) WITHOUT ROWID",
    nullptr,
};

const char* const kNothing[] = {nullptr};

bool Failed(const QSqlQuery& query, QSqlError* error) {
    if (error != nullptr)
        *error = query.lastError();
    return false;
}

// The mistakes an earlier program kept carry only their texts: what can be read of them
// names their error and kind again, the rest stays `other` of no kind. They are all read
// before any is changed, which a read still under way might see or not.
bool NameOlderMistakes(QSqlDatabase& db, QSqlError* error) {
    struct Named {
        QVariant id;
        PickError error;
        std::optional<ExpressionKind> kind;
    };
    std::vector<Named> named;
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT id, first_text, second_text, reason FROM mistakes")))
        return Failed(read, error);
    while (read.next()) {
        const std::u16string first = read.value(1).toString().toStdU16String();
        const std::u16string second = read.value(2).toString().toStdU16String();
        PickRefusal reason = PickRefusal::Tags;
        ReasonFromCode(read.value(3).toString(), reason);
        const Named n{read.value(0), ErrorOfPickTexts(first, second, reason),
                      KindOfPickTexts(first, second)};
        if (n.error != PickError::Other || n.kind)
            named.push_back(n);
    }
    if (read.lastError().isValid())
        return Failed(read, error);
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE mistakes SET error = ?, kind = ? WHERE id = ?")))
        return Failed(update, error);
    for (const Named& n : named) {
        update.bindValue(0, ErrorCodeText(n.error));
        update.bindValue(1, KindCodeText(n.kind));
        update.bindValue(2, n.id);
        if (!update.exec())
            return Failed(update, error);
    }
    return true;
}

// The statements of a step, what it works out in the program, and statements that count
// what it worked out.
struct Step {
    const char* const* statements;
    bool (*fill)(QSqlDatabase& db, QSqlError* error) = nullptr;
    const char* const* counts = kNothing;
};

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {{kFirstSchema},
                                            {kSecondStep},
                                            {kThirdStep},
                                            {kFourthStep, NameOlderMistakes, kFourthStepCounts},
                                            {kFifthStep}};
    return steps;
}

bool RunAll(QSqlQuery& query, const char* const* statements) {
    for (const char* const* s = statements; *s != nullptr; ++s)
        if (!query.exec(QString::fromLatin1(*s)))
            return false;
    return true;
}

int FileVersion(QSqlDatabase& db, bool& ok, QSqlError* error) {
    QSqlQuery query(db);
    ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!ok && error != nullptr)
        *error = query.lastError();
    return ok ? query.value(0).toInt() : 0;
}

// Inside the transaction MigrateSchema holds.
bool TakeStep(QSqlDatabase& db, const Step& step, int version, QSqlError* error) {
    QSqlQuery query(db);
    QSqlError fillError;
    // The number moves with the step itself.
    const bool taken = RunAll(query, step.statements) &&
                       (step.fill == nullptr || step.fill(db, &fillError)) &&
                       RunAll(query, step.counts) &&
                       query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (!taken && error != nullptr)
        *error = fillError.isValid() ? fillError : query.lastError();
    return taken;
}

bool Run(QSqlDatabase& db, const char* statement, QSqlError* error) {
    QSqlQuery query(db);
    if (query.exec(QLatin1String(statement)))
        return true;
    if (error != nullptr)
        *error = query.lastError();
    return false;
}

}  // namespace

const char* const* LayoutStepStatements(int step) {
    if (step < 0 || step >= CurrentSchemaVersion())
        return kNothing;
    return Steps()[static_cast<std::size_t>(step)].statements;
}

int CurrentSchemaVersion() {
    return static_cast<int>(Steps().size());
}

// Two games can open a file at the same moment, the first time or after an update: the
// number is read again under the write lock, so that only one of them takes the steps and
// the other finds them taken. The steps are taken whole or not at all.
MigrationResult MigrateSchema(QSqlDatabase& db, QSqlError* error, int upTo) {
    bool ok = false;
    int version = FileVersion(db, ok, error);
    if (!ok)
        return MigrationResult::Failed;
    if (version > CurrentSchemaVersion())
        return MigrationResult::NewerFile;
    const int last = upTo < 0 ? CurrentSchemaVersion() : std::min(upTo, CurrentSchemaVersion());
    if (version >= last)
        return MigrationResult::Done;
    if (!Run(db, "BEGIN IMMEDIATE", error))
        return MigrationResult::Failed;
    version = FileVersion(db, ok, error);
    bool taken = ok;
    for (; taken && version < last; ++version)
        taken = TakeStep(db, Steps()[static_cast<std::size_t>(version)], version + 1, error);
    if (taken && Run(db, "COMMIT", error))
        return version > CurrentSchemaVersion() ? MigrationResult::NewerFile
                                                : MigrationResult::Done;
    Run(db, "ROLLBACK", nullptr);
    return MigrationResult::Failed;
}
