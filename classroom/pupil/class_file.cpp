#include "classroom/pupil/class_file.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "history/history_database.h"
#include "history/history_schema.h"
#include "history/record_files.h"
#include "history/sqlite_codes.h"

namespace {

constexpr int kBusyTimeoutMs = 2000;  // only the pupil's other games write the file
constexpr mode_t kFileMode = 0640;    // the folder's group, the teachers, reads it

// Copies a game as a whole: its pairs, which far outnumber the rest, are found by the game,
// not read through. The mistakes get no such index: the pairs' trigger would read the
// mistakes through it game by game instead of the few latest by number.
const char* const kClassIndexes[] = {
    "CREATE INDEX IF NOT EXISTS class_pairs_by_game ON pairs (game)",
    nullptr,
};

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

bool IsPupils(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

ClassReach ReachOfStatus(const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        return ClassReach::NotAFile;
    return status.st_uid == geteuid() ? ClassReach::Reached : ClassReach::OthersFile;
}

ClassReach ReachOfError(const QSqlError& error) {
    return IsDamageCode(error.nativeErrorCode()) ? ClassReach::Unusable : ClassReach::Unreachable;
}

ClassReach ReachOfJournals(const QString& path) {
    switch (CheckRecordFiles(path).fault) {
        case RecordFault::None:
            return ClassReach::Reached;
        case RecordFault::NotAFile:
            return ClassReach::NotAFile;
        case RecordFault::OtherUsersFile:
            return ClassReach::OthersFile;
        default:
            return ClassReach::Unreachable;
    }
}

}  // namespace

QString ClassFilePath(const QString& folder, const QString& loginName) {
    if (folder.isEmpty() || loginName.isEmpty() || loginName.contains(QLatin1Char('/')))
        return QString();
    return QDir(folder).filePath(loginName + QStringLiteral(".mojiclass"));
}

ClassFile::ClassFile(const QString& path)
    : path_(path),
      connectionName_(QStringLiteral("moji-class-") + QUuid::createUuid().toString()) {}

ClassFile::~ClassFile() {
    Close();
}

ClassReach ClassFile::Open() {
    if (open_) {
        const ClassReach same = StillTheSame();
        if (same == ClassReach::Reached)
            return same;
        Close();
        return same;
    }
    if (path_.isEmpty())
        return ClassReach::Unreachable;
    ClassReach reach = OpenDescriptor();
    if (reach == ClassReach::Reached)
        reach = ReachOfJournals(path_);
    if (reach == ClassReach::Reached)
        reach = OpenDatabase();
    if (reach != ClassReach::Reached)
        Close();
    return reach;
}

// Made without following a link and never over anything there; an existing file is looked
// at before it is opened, since opening a pipe could wait, and after, since the name may
// have been given to another file in between.
ClassReach ClassFile::OpenDescriptor() {
    const QByteArray name = Name(path_);
    struct stat before {};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lstat(name.constData(), &before) == 0) {
            const ClassReach reach = ReachOfStatus(before);
            if (reach != ClassReach::Reached)
                return reach;
            fd_ = open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        } else if (errno == ENOENT) {
            fd_ = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       kFileMode);
            if (fd_ < 0 && errno == EEXIST)
                continue;  // made by another game of the pupil's at this moment
            // The umask may have taken the group's reading away.
            if (fd_ >= 0 && fchmod(fd_, kFileMode) != 0)
                return ClassReach::Unreachable;
        } else {
            return ClassReach::Unreachable;
        }
        break;
    }
    if (fd_ < 0)
        return errno == ELOOP ? ClassReach::NotAFile : ClassReach::Unreachable;
    struct stat opened {};
    if (fstat(fd_, &opened) != 0)
        return ClassReach::Unreachable;
    if (!IsPupils(opened))
        return ReachOfStatus(opened);
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    return ClassReach::Reached;
}

// The name still leads to the file checked, and no journal has been planted beside it.
ClassReach ClassFile::StillTheSame() const {
    struct stat now {};
    if (lstat(Name(path_).constData(), &now) != 0)
        return ClassReach::Unreachable;
    if (!IsPupils(now))
        return ReachOfStatus(now);
    if (now.st_dev != device_ || now.st_ino != inode_)
        return ClassReach::NotAFile;
    return ReachOfJournals(path_);
}

ClassReach ClassFile::OpenDatabase() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return ReachOfError(db.lastError());
    open_ = true;
    // SQLite opened the name itself: it must have found the file that was checked.
    const ClassReach same = StillTheSame();
    if (same != ClassReach::Reached)
        return same;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return ReachOfError(query.lastError());
    if (query.value(0).toInt() > CurrentSchemaVersion())
        return ClassReach::Unusable;
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next())
        return ReachOfError(query.lastError());
    if (query.value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0)
        return ClassReach::Unreachable;
    query.finish();  // the steps commit, which a statement still open would stop
    QSqlError error;
    const MigrationResult migrated = MigrateSchema(db, &error);
    if (migrated == MigrationResult::NewerFile)
        return ClassReach::Unusable;
    if (migrated == MigrationResult::Failed)
        return ReachOfError(error);
    for (const char* const* s = kClassIndexes; *s != nullptr; ++s)
        if (!query.exec(QString::fromLatin1(*s)))
            return ReachOfError(query.lastError());
    return ClassReach::Reached;
}

QSqlDatabase ClassFile::Connection() const {
    return open_ ? QSqlDatabase::database(connectionName_, false) : QSqlDatabase();
}

ClassReach ClassFile::Failed(const QSqlError& error) {
    Close();
    return ReachOfError(error);
}

void ClassFile::Close() {
    open_ = false;
    RemoveSqliteConnection(connectionName_);
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}
