/*
 * Hands the contents of a SQLite file held in memory over as QVariants. Both ways of reading end
 * in Rows: TablesOnly walks the schema first, then has Rows fetch each table's column names. Every
 * value passes through ValueOf, and a failure of whatever kind comes back as a plain false.
 */
#include "classroom/pupil/memory_database.h"

namespace {

QVariant ValueOf(const SqlRow& row, int column) {
    switch (row.TypeOf(column)) {
        case SqlRow::Type::Integer:
            return QVariant(static_cast<qlonglong>(row.Int(column)));
        case SqlRow::Type::Real:
            return QVariant(row.Real(column));
        case SqlRow::Type::Text:
            return QVariant(row.Text(column));
        case SqlRow::Type::Blob: {
            const std::string_view bytes = row.Bytes(column);
            // Copied out of the row, so that the value does not hang on the bytes the view points
            // at.
            return QVariant(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        }
        case SqlRow::Type::Null:
            break;
    }
    return QVariant();
}

}  // namespace

ReadBudget MemoryDatabase::BudgetOf(std::chrono::milliseconds budget) {
    ReadBudget b;
    b.cpu = budget;
    return b;
}

MemoryDatabase::MemoryDatabase(const QByteArray& bytes, std::chrono::milliseconds budget)
    : db_(bytes, BudgetOf(budget)) {}

// The rows after one `row` refused are passed over: the statements read are small.
bool MemoryDatabase::Rows(const char* sql,
                          const std::function<bool(const std::vector<QVariant>&)>& row) {
    bool kept = true;
    std::vector<QVariant> values;
    const SqlOutcome outcome = db_.Each(sql, [&](const SqlRow& r) {
        if (!kept)
            return;
        // One vector serves all the rows and is overwritten by the next, so `row` must copy what
        // it wants to keep.
        values.resize(static_cast<std::size_t>(r.Columns()));
        for (int c = 0; c < r.Columns(); ++c)
            values[static_cast<std::size_t>(c)] = ValueOf(r, c);
        kept = row(values);
    });
    return kept && outcome == SqlOutcome::Done;
}

// A table's own keys make indexes named sqlite_autoindex_*, which belong to it.
bool MemoryDatabase::TablesOnly(std::vector<std::pair<QString, QStringList>>& tables) {
    tables.clear();
    std::vector<SchemaEntry> schema;
    if (db_.Schema(schema) != SqlOutcome::Done)
        return false;
    for (const SchemaEntry& entry : schema) {
        if (entry.type == QLatin1String("table"))
            tables.push_back({entry.name, {}});
        else if (entry.type != QLatin1String("index") ||
                 !entry.name.startsWith(QLatin1String("sqlite_autoindex_")))
            return false;
    }
    for (auto& [name, columns] : tables) {
        // The name goes into an SQL string literal, hence the doubled quotes: a table it's is
        // asked for as 'it''s'. A failure here leaves `tables` partly filled, so its contents
        // count only after true.
        const QByteArray select =
            "SELECT name FROM pragma_table_info('" + name.toUtf8().replace('\'', "''") + "')";
        // `columns` is a structured binding, which a lambda can capture only through an
        // initializer before C++20.
        if (!Rows(select.constData(), [&columns = columns](const std::vector<QVariant>& r) {
                columns << r[0].toString();
                return true;
            }))
            return false;
    }
    return true;
}
