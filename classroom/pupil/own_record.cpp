/*
 * Opens an existing SQLite record under a connection name of its own and runs explicit
 * transactions on it. Open must have answered Open before the rest is of use: until then
 * Connection gives an invalid database and Begin answers false. The checks in Open go from the
 * files to the hold to the schema version, and the first that fails ends it.
 */
#include "classroom/pupil/own_record.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "files/network_filesystem.h"
#include "history/history_schema.h"
#include "history/record_files.h"
#include "history/sqlite_codes.h"

namespace {

// The game's own writes are one short transaction a row; a publish's are few and short too.
constexpr int kBusyTimeoutMs = 2000;

bool Exec(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    return query.exec(statement);
}

}  // namespace

OwnRecord::OwnRecord(FileCalls& calls, const QString& path)
    : calls_(calls),
      path_(path),
      connectionName_(QStringLiteral("moji-publish-") + QUuid::createUuid().toString()) {}

OwnRecord::~OwnRecord() {
    // A destructor's body runs before its members go, so the connection is removed while `hold_`
    // still exists.
    RemoveSqliteConnection(connectionName_);
}

OwnRecord::Opened OwnRecord::Open() {
    if (open_)
        return Opened::Open;
    if (CheckRecordFiles(calls_, path_))
        return Opened::Unusable;
    if (!QFileInfo::exists(path_))
        return Opened::None;
    // Taken before SQLite touches the file; on a local filesystem the hold is not asked for at
    // all.
    if (OnNetworkFilesystem(calls_, QFile::encodeName(QFileInfo(path_).absolutePath())) &&
        hold_.Take(path_) != RecordHold::Taken::Held)
        return Opened::Unusable;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return Opened::Unusable;
    int version = -1;
    {
        // The block ends the query before db.close() below, as Qt wants no statement left on a
        // connection being closed. A failed read leaves `version` at -1.
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
    }
    if (version != CurrentSchemaVersion()) {
        db.close();
        return Opened::Unusable;
    }
    open_ = true;
    return Opened::Open;
}

QSqlDatabase OwnRecord::Connection() const {
    return open_ ? QSqlDatabase::database(connectionName_, false) : QSqlDatabase();
}

bool OwnRecord::Begin() {
    return open_ && Exec(Connection(), QStringLiteral("BEGIN IMMEDIATE"));
}

bool OwnRecord::Commit() {
    if (Exec(Connection(), QStringLiteral("COMMIT")))
        return true;
    // A COMMIT that fails, as on a busy database, can leave the transaction open, and the next
    // BEGIN would then be refused.
    Rollback();
    return false;
}

void OwnRecord::Rollback() {
    Exec(Connection(), QStringLiteral("ROLLBACK"));
}
