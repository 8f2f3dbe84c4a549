/*
 * Joins Qt's access check for this process with a mode-bit test that stops root at 0444.
 */
#include "ranking/write_permission.h"

#include <QFile>
#include <QFileInfo>

bool MayWrite(const QString& path) {
    QFileInfo info(path);
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.exists() && info.isWritable() && (info.permissions() & anyWrite);
}
