// A file of the pupil's read into memory from the class folder, opened through the checked
// reading of the class folder's files (classroom/sqlite/checked_database.h), nothing in it
// trusted, its values handed over as Qt's.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "classroom/sqlite/checked_database.h"

class MemoryDatabase {
  public:
    // `bytes` are copied; the whole reading may take `budget` of the thread's time.
    MemoryDatabase(const QByteArray& bytes, std::chrono::milliseconds budget);

    // False when the bytes are no database SQLite will read.
    bool IsOpen() const { return db_.Opened() == SqlOutcome::Done; }

    // The columns of each table, by name; nothing when the file holds anything else than
    // tables and their keys' own indexes (a view, a trigger, an index of its own).
    bool TablesOnly(std::vector<std::pair<QString, QStringList>>& tables);

    // Runs `sql` (no parameters), handing each row's values to `row`. False when it fails,
    // runs out of its budget, or `row` answers false.
    bool Rows(const char* sql, const std::function<bool(const std::vector<QVariant>&)>& row);

  private:
    static ReadBudget BudgetOf(std::chrono::milliseconds budget);

    CheckedDatabase db_;
};
