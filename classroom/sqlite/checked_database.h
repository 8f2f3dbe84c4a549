// A file of the class folder read as SQLite from its bytes in memory, never from its name (by
// the teacher, and by the pupil for their own segments and older file): read only, with
// every guard SQLite has against a file made to harm its reader, and with a budget of time
// and memory that a statement stops at. The one unit that speaks to SQLite's own interface.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// How much one file's reading may take.
struct ReadBudget {
    std::chrono::milliseconds cpu{2000};        // of the reading thread's own time
    std::int64_t memory = 96 * 1024 * 1024;     // SQLite's allocations beyond the file's bytes
    const std::atomic<bool>* cancel = nullptr;  // set: stop as soon as possible
};

enum class SqlOutcome {
    Done,
    NotSqlite,  // no SQLite database at all
    Damaged,    // SQLite finds it damaged, or a statement cannot run on it
    TooBig,     // a value longer than any a game writes
    TooSlow,    // past the time budget
    TooLarge,   // past the memory budget
    Cancelled,
    NoLibrary,  // the system's SQLite library could not be loaded: nothing can be read
};

// One row of a statement's result, valid while the callback runs.
class SqlRow {
  public:
    enum class Type { Integer, Real, Text, Blob, Null };

    explicit SqlRow(void* statement) : statement_(statement) {}
    int Columns() const;
    Type TypeOf(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    // The text's bytes, in UTF-8.
    std::string_view Bytes(int column) const;
    QString Text(int column) const;

  private:
    void* statement_;
};

using RowHandler = std::function<void(const SqlRow&)>;

// A line of sqlite_master.
struct SchemaEntry {
    QString type;
    QString name;
    QString table;
    QString sql;  // empty for an index SQLite makes itself

    bool operator==(const SchemaEntry& o) const {
        return type == o.type && name == o.name && table == o.table && sql == o.sql;
    }
    bool operator<(const SchemaEntry& o) const { return name < o.name; }
};

class CheckedDatabase {
  public:
    // `bytes` are the whole file; they are kept, never written, for as long as the object.
    CheckedDatabase(QByteArray bytes, const ReadBudget& budget);
    ~CheckedDatabase();
    CheckedDatabase(const CheckedDatabase&) = delete;
    CheckedDatabase& operator=(const CheckedDatabase&) = delete;

    // Done when the bytes opened as a database; otherwise why not.
    SqlOutcome Opened() const { return opened_; }

    // Runs `sql`, a statement of this program's own, calling `row` for each row.
    SqlOutcome Each(const char* sql, const RowHandler& row);
    // sqlite_master, sorted by name.
    SqlOutcome Schema(std::vector<SchemaEntry>& entries);
    // What stopped the last statement, in SQLite's words, for a test to show.
    const QString& LastError() const { return lastError_; }

  private:
    struct Connection;
    SqlOutcome OutcomeOf(int code);

    QByteArray bytes_;
    ReadBudget budget_;
    std::unique_ptr<Connection> connection_;
    SqlOutcome opened_ = SqlOutcome::Damaged;
    QString lastError_;
};

// The sqlite_master that `statements` make in an empty database, sorted by name, and each
// table's columns in order: how a reader learns the layouts it accepts from the statements
// that make them. Empty when a statement fails.
struct MadeLayout {
    std::vector<SchemaEntry> schema;
    std::vector<std::pair<QString, std::vector<QString>>> columns;  // by table
};
MadeLayout LayoutMadeBy(const std::vector<const char*>& statements);
