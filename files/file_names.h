// A file's name as the system calls take it, and as a message shows it to the player.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// In the encoding of the system's file names.
inline QByteArray NativeName(const QString& path) {
    return QFile::encodeName(path);
}

// With the platform's own separators.
inline QString ShownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}
