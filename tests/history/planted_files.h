// Things planted at a name where the game expects a file of the player's own: a link to
// another file, a pipe, a folder, a file of another user's; and a description of whatever
// lies at a name, to see that nothing planted was followed, opened or changed.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>

enum class Planted { Link, Pipe, Folder, OtherUsersFile };

constexpr uid_t kOtherUser = 61002;  // no one's account: a file of someone else's

inline const char* PlantedName(Planted what) {
    switch (what) {
        case Planted::Link:
            return "a link to another file";
        case Planted::Pipe:
            return "a pipe";
        case Planted::Folder:
            return "a folder";
        case Planted::OtherUsersFile:
            return "another user's file, writable by all";
    }
    return "?";
}

// Only root can give a file to another user.
inline bool CanPlant(Planted what) {
    return what != Planted::OtherUsersFile || geteuid() == 0;
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// `what` at `path`; a link points at `victim`, a file that is made for it.
inline void Plant(Planted what, const QString& path, const QString& victim) {
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
        case Planted::Link:
            WriteFileBytes(victim, "the victim's own bytes");
            ASSERT_EQ(symlink(QFile::encodeName(victim).constData(), name.constData()), 0);
            return;
        case Planted::Pipe:
            ASSERT_EQ(mkfifo(name.constData(), 0666), 0);
            return;
        case Planted::Folder:
            ASSERT_EQ(mkdir(name.constData(), 0777), 0);
            return;
        case Planted::OtherUsersFile:
            WriteFileBytes(path, "another user's bytes");
            ASSERT_EQ(lchown(name.constData(), kOtherUser, kOtherUser), 0);
            ASSERT_EQ(chmod(name.constData(), 0666), 0);
            return;
    }
}

// Kind, owner, mode and, for a file, its bytes; for a link, where it points.
inline std::string DescribeEntry(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "nothing";
    std::string d = std::to_string(status.st_uid) + " mode " + std::to_string(status.st_mode);
    if (S_ISREG(status.st_mode)) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        d += " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                       .toHex()
                       .toStdString();
    } else if (S_ISLNK(status.st_mode)) {
        d += " -> " + QFile::symLinkTarget(path).toStdString();
    }
    return d;
}
