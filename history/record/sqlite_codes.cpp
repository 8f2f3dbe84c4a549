/*
 * Reduces the driver's error texts to SQLite's primary codes and looks after Qt's registry of
 * named connections.
 */
#include "history/record/sqlite_codes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

int PrimarySqliteCode(const QString& nativeErrorCode) {
    bool ok = false;
    // The low byte holds the primary code: 2067 & 0xff is 19, kConstraint.
    const int code = nativeErrorCode.toInt(&ok) & 0xff;
    return ok ? code : -1;
}

int PrimarySqliteCode(const QSqlError& error) {
    return PrimarySqliteCode(error.nativeErrorCode());
}

void RemoveSqliteConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // The inner block destroys this handle before removeDatabase, which needs all handles
        // gone; false avoids opening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

void PrepareSqlForThreads() {
    QSqlDatabase::drivers();
}
