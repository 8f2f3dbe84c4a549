/*
 * Turns a segment's bytes back into rows, and takes all of them or none. The bytes are opened as a
 * database in memory under a time budget, then checked for layout, format and login before a row
 * of games is read. The three tables are then read into a separate SegmentContent, which is
 * appended to the caller's only when every value was exact.
 */
#include "classroom/pupil/segment_reading.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "classroom/pupil/memory_database.h"
#include "classroom/pupil/row_values.h"
#include "classroom/segments/segment_format.h"

namespace {

constexpr std::chrono::seconds kReadingBudget{10};

// Equal counts and every expected table found together mean there is no extra table. Columns are
// compared as lists, so the same names in another order are refused too.
bool IsSegmentLayout(MemoryDatabase& db) {
    std::vector<std::pair<QString, QStringList>> tables;
    if (!db.TablesOnly(tables) || tables.size() != SegmentTables().size())
        return false;
    for (const SegmentTable& t : SegmentTables()) {
        QStringList columns;
        for (const char* c : t.columns)
            columns << QLatin1String(c);
        const auto found = std::find_if(tables.begin(), tables.end(), [&](const auto& table) {
            return table.first == QLatin1String(t.name);
        });
        if (found == tables.end() || found->second != columns)
            return false;
    }
    return true;
}

// An empty table never calls back and leaves `same` false, so it is refused; a second row makes
// the callback answer false even if it matches the first.
bool IsLogins(MemoryDatabase& db, const QString& login) {
    int rows = 0;
    bool same = false;
    return db.Rows("SELECT format, login FROM segment", [&](const std::vector<QVariant>& r) {
        ++rows;
        same = r[0].toLongLong() == kSegmentFormat && r[1].toString() == login;
        return same && rows == 1;
    }) && same;
}

template <typename Row>
bool ReadTable(MemoryDatabase& db, const QString& columns, const char* table,
               Row (*rowOf)(const ColumnValue&, bool&), std::vector<Row>& rows, bool& exact) {
    const QByteArray select = "SELECT " + columns.toLatin1() + " FROM " + table + " ORDER BY rowid";
    return db.Rows(select.constData(), [&](const std::vector<QVariant>& r) {
        // `columns` must list the columns in the order `rowOf` asks for them by number. An inexact
        // row is still pushed, but the caller then drops everything read.
        rows.push_back(rowOf([&r](int c) { return r[static_cast<std::size_t>(c)]; }, exact));
        return exact;
    });
}

}  // namespace

bool ReadSegmentRows(const QByteArray& bytes, const QString& login, SegmentContent& content) {
    MemoryDatabase db(bytes, kReadingBudget);
    if (!db.IsOpen() || !IsSegmentLayout(db) || !IsLogins(db, login))
        return false;
    SegmentContent read;
    bool exact = true;
    if (!ReadTable(db, GameColumns(), "games", GameOfValues, read.games, exact) ||
        !ReadTable(db, MistakeColumns(), "mistakes", MistakeOfValues, read.mistakes, exact) ||
        !ReadTable(db, PairColumns(), "pairs", PairOfValues, read.pairs, exact) || !exact)
        return false;
    auto append = [](auto& to, auto& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()),
                  std::make_move_iterator(from.end()));
    };
    append(content.games, read.games);
    append(content.mistakes, read.mistakes);
    append(content.pairs, read.pairs);
    return true;
}
