#include "classroom/pupil/memory_database.h"

#include <sqlite3.h>

namespace {

// Far above what a game writes into a text or a statement of its own.
constexpr int kLongestValue = 1 << 20;
constexpr int kLongestStatement = 1 << 16;
constexpr int kStepsBetweenChecks = 1000;

QVariant ValueOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(statement, column));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                           sqlite3_column_bytes(statement, column)));
        default:
            return QVariant();
    }
}

bool Configure(sqlite3* db) {
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK)
        return false;
    for (int option : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                       SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION}) {
        if (sqlite3_db_config(db, option, 0, nullptr) != SQLITE_OK)
            return false;
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLongestValue);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, kLongestStatement);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 100);
    sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    return true;
}

}  // namespace

MemoryDatabase::MemoryDatabase(const QByteArray& bytes, std::chrono::milliseconds budget)
    : bytes_(bytes), budget_(budget) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) !=
            SQLITE_OK ||
        !Configure(db)) {
        sqlite3_close(db);
        return;
    }
    sqlite3_progress_handler(db, kStepsBetweenChecks, &MemoryDatabase::Progress, this);
    deadline_ = std::chrono::steady_clock::now() + budget_;
    // The bytes stay this object's: read only, SQLite reads them where they are and never
    // writes or grows them.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes_.constData()));
    if (bytes_.isEmpty() ||
        sqlite3_deserialize(db, "main", data, bytes_.size(), bytes_.size(),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA trusted_schema = OFF", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    db_ = db;
}

MemoryDatabase::~MemoryDatabase() {
    sqlite3_close(db_);
}

int MemoryDatabase::Progress(void* self) {
    return std::chrono::steady_clock::now() > static_cast<MemoryDatabase*>(self)->deadline_ ? 1 : 0;
}

bool MemoryDatabase::Rows(const char* sql,
                          const std::function<bool(const std::vector<QVariant>&)>& row) {
    if (db_ == nullptr)
        return false;
    deadline_ = std::chrono::steady_clock::now() + budget_;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    const int columns = sqlite3_column_count(statement);
    std::vector<QVariant> values(static_cast<std::size_t>(columns));
    int stepped = SQLITE_ROW;
    bool kept = true;
    while (kept && (stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            values[static_cast<std::size_t>(c)] = ValueOf(statement, c);
        kept = row(values);
    }
    sqlite3_finalize(statement);
    return kept && stepped == SQLITE_DONE;
}

// A table's own keys make indexes named sqlite_autoindex_*, which belong to it.
bool MemoryDatabase::TablesOnly(std::vector<std::pair<QString, QStringList>>& tables) {
    tables.clear();
    bool only = true;
    const bool read = Rows("SELECT type, name FROM sqlite_schema ORDER BY name",
                           [&](const std::vector<QVariant>& r) {
                               const QString type = r[0].toString();
                               const QString name = r[1].toString();
                               if (type == QStringLiteral("table"))
                                   tables.push_back({name, {}});
                               else if (type != QStringLiteral("index") ||
                                        !name.startsWith(QStringLiteral("sqlite_autoindex_")))
                                   only = false;
                               return only;
                           });
    if (!read || !only)
        return false;
    for (auto& [name, columns] : tables) {
        const QByteArray select = "SELECT name FROM pragma_table_info(" + QByteArray("'") +
                                  name.toUtf8().replace('\'', "''") + "')";
        if (!Rows(select.constData(), [&columns = columns](const std::vector<QVariant>& r) {
                columns << r[0].toString();
                return true;
            }))
            return false;
    }
    return true;
}
