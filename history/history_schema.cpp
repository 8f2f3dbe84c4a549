#include "history/history_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <vector>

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
// Every deal now writes a row, and nothing reads the games by level and form apart from
// the others: the index on them only made every row's write dearer.
const char* const kThirdStep[] = {
    "DROP INDEX IF EXISTS games_by_category",
    nullptr,
};

const std::vector<const char* const*>& Steps() {
    static const std::vector<const char* const*> steps = {kFirstSchema, kSecondStep, kThirdStep};
    return steps;
}

int FileVersion(QSqlDatabase& db, bool& ok, QSqlError* error) {
    QSqlQuery query(db);
    ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!ok && error != nullptr)
        *error = query.lastError();
    return ok ? query.value(0).toInt() : 0;
}

bool TakeStep(QSqlDatabase& db, const char* const* statements, int version, QSqlError* error) {
    if (!db.transaction()) {
        if (error != nullptr)
            *error = db.lastError();
        return false;
    }
    QSqlQuery query(db);
    bool taken = true;
    for (const char* const* s = statements; taken && *s != nullptr; ++s)
        taken = query.exec(QString::fromLatin1(*s));
    // The number moves with the step itself: a step is taken whole or not at all.
    taken = taken && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (taken && db.commit())
        return true;
    if (error != nullptr)
        *error = query.lastError().isValid() ? query.lastError() : db.lastError();
    db.rollback();
    return false;
}

}  // namespace

int CurrentSchemaVersion() {
    return static_cast<int>(Steps().size());
}

MigrationResult MigrateSchema(QSqlDatabase& db, QSqlError* error) {
    bool ok = false;
    int version = FileVersion(db, ok, error);
    if (!ok)
        return MigrationResult::Failed;
    if (version > CurrentSchemaVersion())
        return MigrationResult::NewerFile;
    for (; version < CurrentSchemaVersion(); ++version)
        if (!TakeStep(db, Steps()[static_cast<std::size_t>(version)], version + 1, error))
            return MigrationResult::Failed;
    return MigrationResult::Done;
}
