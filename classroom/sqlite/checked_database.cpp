#include "classroom/sqlite/checked_database.h"

#include "classroom/sqlite/sqlite_library.h"

#include <time.h>

#include <algorithm>
#include <cstring>

namespace {

// SQLite's limits on a pupil's file, far above anything a game writes and far below what
// would let one file take the teacher's memory: a text of a row, a statement (the schema's
// own statements are parsed under it too), an expression's depth, and so on.
constexpr std::pair<int, int> kLimits[] = {
    {SQLITE_LIMIT_LENGTH, 1 << 20},
    {SQLITE_LIMIT_SQL_LENGTH, 100000},
    {SQLITE_LIMIT_COLUMN, 64},
    {SQLITE_LIMIT_EXPR_DEPTH, 64},
    {SQLITE_LIMIT_COMPOUND_SELECT, 4},
    {SQLITE_LIMIT_VDBE_OP, 50000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 128},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 16},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

// No trigger, view or schema function may run, nor any quoted name read as a text.
constexpr std::pair<int, int> kConfig[] = {
    {SQLITE_DBCONFIG_DEFENSIVE, 1},
    {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
    {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
    {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
    {SQLITE_DBCONFIG_DQS_DDL, 0},
    {SQLITE_DBCONFIG_DQS_DML, 0},
    {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
    {SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
};

const char* const kPragmas[] = {
    "PRAGMA trusted_schema = OFF",
    "PRAGMA query_only = ON",
    "PRAGMA cell_size_check = ON",
    "PRAGMA mmap_size = 0",
    // Sorting and grouping stay in memory, where the budget sees them.
    "PRAGMA temp_store = MEMORY",
};

// How often SQLite asks whether to go on, in its steps: often enough to stop within a
// millisecond, seldom enough that asking costs nothing to speak of.
constexpr int kStepsBetweenChecks = 10000;

constexpr unsigned char kHeader[] = "SQLite format 3";  // with its closing zero byte
constexpr int kWriteVersionOffset = 18;                 // 2, 2 for a file in WAL mode

// CPU time of the calling thread, so waiting does not count. A CheckedDatabase has to be made and
// used on one thread, or the difference taken in Check means nothing.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

// SQLite holds this object's address as the progress handler's argument, so it lives behind a
// pointer and must not move while the database is open.
struct CheckedDatabase::Connection {
    sqlite3* db = nullptr;
    std::chrono::nanoseconds startedAt{};
    std::int64_t memoryAtStart = 0;
    const ReadBudget* budget = nullptr;
    // Once set it stays: no later check clears it, so the next long statement on the same file is
    // stopped as well.
    SqlOutcome stoppedFor = SqlOutcome::Done;

    ~Connection() {
        if (db != nullptr)
            Sqlite()->close_v2(db);
    }

    // A nonzero return ends the running statement with SQLITE_INTERRUPT. Time and memory count
    // from the constructor, so all statements on one file share the budget: of 2000 ms, a
    // statement that took 1500 leaves 500 for the rest.
    static int Check(void* self) {
        auto* c = static_cast<Connection*>(self);
        if (c->budget->cancel != nullptr && c->budget->cancel->load(std::memory_order_relaxed))
            c->stoppedFor = SqlOutcome::Cancelled;
        else if (ThreadTime() - c->startedAt > c->budget->cpu)
            c->stoppedFor = SqlOutcome::TooSlow;
        else if (Sqlite()->memory_used() - c->memoryAtStart > c->budget->memory)
            c->stoppedFor = SqlOutcome::TooLarge;
        return c->stoppedFor == SqlOutcome::Done ? 0 : 1;
    }
};

int SqlRow::Columns() const {
    return Sqlite()->column_count(static_cast<sqlite3_stmt*>(statement_));
}

// Ask this before Int, Real or Bytes on the same column: reading a value as another type may
// convert it, and its type is undefined after that.
SqlRow::Type SqlRow::TypeOf(int column) const {
    switch (Sqlite()->column_type(static_cast<sqlite3_stmt*>(statement_), column)) {
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Real;
        case SQLITE_TEXT:
            return Type::Text;
        case SQLITE_BLOB:
            return Type::Blob;
        default:
            return Type::Null;
    }
}

// A value of another type is converted, not refused: the text 'abc' gives 0. A caller that must
// tell them apart looks at TypeOf first.
std::int64_t SqlRow::Int(int column) const {
    return Sqlite()->column_int64(static_cast<sqlite3_stmt*>(statement_), column);
}

double SqlRow::Real(int column) const {
    return Sqlite()->column_double(static_cast<sqlite3_stmt*>(statement_), column);
}

std::string_view SqlRow::Bytes(int column) const {
    auto* s = static_cast<sqlite3_stmt*>(statement_);
    // column_text goes first because it may convert the value to UTF-8, and column_bytes then
    // gives the length of the converted text. The view points into SQLite's memory and does not
    // outlast the row.
    const unsigned char* text = Sqlite()->column_text(s, column);
    const int size = Sqlite()->column_bytes(s, column);
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(size))
                           : std::string_view();
}

QString SqlRow::Text(int column) const {
    const std::string_view bytes = Bytes(column);
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

CheckedDatabase::CheckedDatabase(QByteArray bytes, const ReadBudget& budget)
    : bytes_(std::move(bytes)), budget_(budget), connection_(std::make_unique<Connection>()) {
    connection_->budget = &budget_;
    // Without the library opened_ is not Done, so Each returns at once, and the destructor finds a
    // null db and makes no call.
    if (Sqlite() == nullptr) {
        opened_ = SqlOutcome::NoLibrary;
        return;
    }
    connection_->startedAt = ThreadTime();
    connection_->memoryAtStart = Sqlite()->memory_used();
    // At least 16 + 18 = 34 bytes, so that the header and the version bytes at 18 and 19 can be
    // read: a file of 33 bytes is NotSqlite whatever it holds.
    if (bytes_.size() < static_cast<qsizetype>(sizeof kHeader) + kWriteVersionOffset ||
        std::memcmp(bytes_.constData(), kHeader, sizeof kHeader) != 0) {
        opened_ = SqlOutcome::NotSqlite;
        return;
    }
    // A file in WAL mode is read as the rollback journal's mode would: only what it holds
    // itself, as a reader of its bytes alone can.
    if (bytes_[kWriteVersionOffset] == 2 && bytes_[kWriteVersionOffset + 1] == 2) {
        // Left at 2, these bytes would make SQLite refuse statements on a database held in memory.
        // Writing detaches the QByteArray, so a copy the caller still shares is not changed.
        bytes_[kWriteVersionOffset] = 1;
        bytes_[kWriteVersionOffset + 1] = 1;
    }
    // A reference into connection_, so that its destructor closes the handle on every early
    // return, also one that a failed open leaves behind.
    sqlite3*& db = connection_->db;
    if (Sqlite()->open_v2(":memory:", &db,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                          nullptr) != SQLITE_OK) {
        opened_ = SqlOutcome::TooLarge;
        return;
    }
    for (const auto& [option, value] : kConfig)
        Sqlite()->db_config(db, option, value, nullptr);
    for (const auto& [limit, value] : kLimits)
        Sqlite()->limit(db, limit, value);
    Sqlite()->progress_handler(db, kStepsBetweenChecks, &Connection::Check, connection_.get());
    for (const char* pragma : kPragmas) {
        if (Sqlite()->exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            opened_ = OutcomeOf(Sqlite()->errcode(db));
            return;
        }
    }
    // Read only, and the bytes stay this object's: SQLite neither writes nor frees them.
    const int code =
        Sqlite()->deserialize(db, "main", reinterpret_cast<unsigned char*>(bytes_.data()),
                              bytes_.size(), bytes_.size(), SQLITE_DESERIALIZE_READONLY);
    // Done means that SQLite took the bytes. Pages are read when a statement runs, so damage
    // inside them comes out of Each.
    opened_ = code == SQLITE_OK ? SqlOutcome::Done : OutcomeOf(code);
}

// Members are destroyed in reverse order, so connection_ closes the database while bytes_, which
// SQLite points into, still exists: keep bytes_ declared before it.
CheckedDatabase::~CheckedDatabase() = default;

SqlOutcome CheckedDatabase::OutcomeOf(int code) {
    // An interrupted statement gives the same code whatever the cause, so the reason noted by
    // Check goes first.
    if (connection_->stoppedFor != SqlOutcome::Done)
        return connection_->stoppedFor;
    if (connection_->db != nullptr)
        lastError_ = QString::fromUtf8(Sqlite()->errmsg(connection_->db));
    // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_VTAB, 267, becomes 11,
    // SQLITE_CORRUPT, and ends as Damaged.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return SqlOutcome::Done;
        case SQLITE_NOTADB:
            return SqlOutcome::NotSqlite;
        case SQLITE_TOOBIG:
            return SqlOutcome::TooBig;
        case SQLITE_NOMEM:
        case SQLITE_FULL:
            return SqlOutcome::TooLarge;
        case SQLITE_INTERRUPT:
            return SqlOutcome::Cancelled;
        default:
            return SqlOutcome::Damaged;
    }
}

SqlOutcome CheckedDatabase::Each(const char* sql, const RowHandler& row) {
    if (opened_ != SqlOutcome::Done)
        return opened_;
    sqlite3* db = connection_->db;
    sqlite3_stmt* statement = nullptr;
    int code = Sqlite()->prepare_v3(db, sql, -1, 0, &statement, nullptr);
    if (code == SQLITE_OK) {
        const SqlRow current(statement);
        // Rows reach `row` before the end is known. When a later step fails, what the caller
        // gathered is only a part, to be used only if the outcome is Done.
        while ((code = Sqlite()->step(statement)) == SQLITE_ROW)
            row(current);
    }
    // Finalizing null does nothing, so a failed prepare may pass through here too.
    Sqlite()->finalize(statement);
    return code == SQLITE_DONE ? SqlOutcome::Done : OutcomeOf(code);
}

SqlOutcome CheckedDatabase::Schema(std::vector<SchemaEntry>& entries) {
    entries.clear();
    const SqlOutcome outcome =
        Each("SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master",
             [&entries](const SqlRow& r) {
                 entries.push_back({r.Text(0), r.Text(1), r.Text(2), r.Text(3)});
             });
    // Sorted as in LayoutMadeBy, so that two schemas can be compared entry by entry whatever order
    // their tables were made in.
    std::sort(entries.begin(), entries.end());
    return outcome;
}

namespace {

bool RunOn(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* statement = nullptr;
    int code = Sqlite()->prepare_v2(db, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = Sqlite()->step(statement)) == SQLITE_ROW) {
        if (row)
            row(statement);
        // Lets the loop's first test pass for the next step; SQLITE_DONE or an error ends it.
        code = SQLITE_OK;
    }
    Sqlite()->finalize(statement);
    return code == SQLITE_DONE || code == SQLITE_OK;
}

QString ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = Sqlite()->column_text(s, column);
    return text != nullptr ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

}  // namespace

MadeLayout LayoutMadeBy(const std::vector<const char*>& statements) {
    sqlite3* db = nullptr;
    MadeLayout made;
    if (Sqlite() == nullptr)
        return made;
    bool ok = Sqlite()->open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                nullptr) == SQLITE_OK;
    // After one failure `ok` skips the remaining work but not the close below.
    for (const char* statement : statements)
        ok = ok && RunOn(db, statement);
    ok = ok && RunOn(db, "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master",
                     [&made](sqlite3_stmt* s) {
                         made.schema.push_back({ColumnText(s, 0), ColumnText(s, 1),
                                                ColumnText(s, 2), ColumnText(s, 3)});
                     });
    std::sort(made.schema.begin(), made.schema.end());
    for (const SchemaEntry& entry : made.schema) {
        if (!ok || entry.type != QLatin1String("table"))
            continue;
        std::vector<QString> columns;
        const QByteArray info = "SELECT name FROM pragma_table_info('" + entry.name.toUtf8() + "')";
        ok = RunOn(db, info.constData(),
                   [&columns](sqlite3_stmt* s) { columns.push_back(ColumnText(s, 0)); });
        made.columns.emplace_back(entry.name, std::move(columns));
    }
    Sqlite()->close_v2(db);
    // All or nothing: a layout with some tables missing is not handed out as though it were whole.
    if (!ok)
        return {};
    return made;
}
