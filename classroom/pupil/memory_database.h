// An SQLite file read into memory from the class folder, opened from those bytes alone and
// for reading only, with nothing in it trusted: no writes, no functions called from its
// schema, no views or triggers, bounded lengths, and a time budget on every statement. The
// one place the pupil's side speaks to SQLite's own interface.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <vector>

struct sqlite3;

class MemoryDatabase {
  public:
    // `bytes` are copied; each statement may run for `budget` at most.
    MemoryDatabase(const QByteArray& bytes, std::chrono::milliseconds budget);
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    // False when the bytes are no database SQLite will read.
    bool IsOpen() const { return db_ != nullptr; }

    // The columns of each table, by name; nothing when the file holds anything else than
    // tables and their keys' own indexes (a view, a trigger, an index of its own).
    bool TablesOnly(std::vector<std::pair<QString, QStringList>>& tables);

    // Runs `sql` (no parameters), handing each row's values to `row`. False when it fails,
    // runs out of time, or `row` answers false.
    bool Rows(const char* sql, const std::function<bool(const std::vector<QVariant>&)>& row);

  private:
    static int Progress(void* self);

    QByteArray bytes_;
    sqlite3* db_ = nullptr;
    std::chrono::milliseconds budget_;
    std::chrono::steady_clock::time_point deadline_;
};
