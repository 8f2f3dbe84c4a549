/*
 * Reads which games had ended according to the file older games wrote in the class folder, so that
 * a first publish can take them into account. The file's bytes are read whole through ReadOwnFile
 * and queried from a MemoryDatabase. Only a failed look is reported as Failed; a file that is
 * missing or cannot be understood gives an empty set.
 */
#include "classroom/pupil/legacy_games.h"

#include <chrono>
#include <vector>

#include "classroom/pupil/memory_database.h"
#include "classroom/pupil/own_folder_file.h"
#include "classroom/segments/segment_format.h"
#include "history/history_rows.h"

namespace {

constexpr std::chrono::seconds kReadingBudget{10};

// The columns are asked for only once the table is found, and both that the later query names must
// be there.
bool HasGamesTable(MemoryDatabase& db) {
    // The record's layout has triggers and indexes of its own: only the games' table is
    // looked for, and it is read through no view.
    bool table = false;
    QStringList columns;
    return db.Rows("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'games'",
                   [&](const std::vector<QVariant>&) { return table = true; }) &&
           table &&
           db.Rows("SELECT name FROM pragma_table_info('games')",
                   [&](const std::vector<QVariant>& r) {
                       columns << r[0].toString();
                       return true;
                   }) &&
           columns.contains(QStringLiteral("game")) && columns.contains(QStringLiteral("ending"));
}

}  // namespace

LegacyGames ReadLegacyGames(FileCalls& calls, const QString& path) {
    LegacyGames legacy;
    const OwnFileBytes file = ReadOwnFile(calls, path, kLargestFolderFile);
    switch (file.name) {
        case OwnName::Failed:
            legacy.outcome = LegacyGames::Outcome::Failed;
            legacy.error = file.error;
            return legacy;
        case OwnName::Others:
            legacy.outcome = LegacyGames::Outcome::Planted;
            return legacy;
        case OwnName::Missing:
        case OwnName::NotAFile:
            return legacy;
        case OwnName::Mine:
            break;
    }
    // The name is the pupil's but the bytes could not be had: treated like a file that holds no
    // games.
    if (!file.Read())
        return legacy;
    MemoryDatabase db(file.bytes, kReadingBudget);
    if (!db.IsOpen() || !HasGamesTable(db))
        return legacy;
    QSet<QString> ended;
    // A row whose ending is NULL is not selected either, since `<>` is not true for it.
    const QByteArray select =
        "SELECT game FROM games WHERE ending <> '" + InPlayCode().toLatin1() + "'";
    // The set is handed over only when the query ran to its end; a half-read list is dropped.
    if (db.Rows(select.constData(), [&](const std::vector<QVariant>& r) {
            ended.insert(r[0].toString());
            return true;
        }))
        legacy.ended = std::move(ended);
    return legacy;
}
