#include "classroom/pupil/class_file.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "files/file_names.h"
#include "files/name_look.h"
#include "files/open_file.h"
#include "files/sqlite_names.h"
#include "history/history_database.h"
#include "history/history_schema.h"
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

bool IsPupils(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

// Of something that lies at the file's name.
ClassReach ReachOfFound(const NameLook& look) {
    if (look.kind != NameLook::Kind::File)
        return ClassReach::NotAFile;
    return look.mine ? ClassReach::Reached : ClassReach::OthersFile;
}

ClassReach ReachOfError(const QSqlError& error) {
    return IsDamageCode(error.nativeErrorCode()) ? ClassReach::Unusable : ClassReach::Unreachable;
}

}  // namespace

QString ClassFilePath(const QString& folder, const QString& loginName) {
    if (folder.isEmpty() || loginName.isEmpty() || loginName.contains(QLatin1Char('/')))
        return QString();
    return QDir(folder).filePath(loginName + QStringLiteral(".mojiclass"));
}

ClassFile::ClassFile(const QString& path, FileCalls* calls)
    : path_(path),
      calls_(calls),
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
        reach = ReachOfNames();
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
    const QByteArray name = NativeName(path_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const NameLook look = LookAtName(*calls_, name);
        if (look.kind == NameLook::Kind::Missing) {
            const ClassReach made = MakeFile();
            if (made == ClassReach::Unknown)
                continue;  // made by another game of the pupil's at this moment
            return made;
        }
        if (!look.Found())
            return ClassReach::Unreachable;
        const ClassReach reach = ReachOfFound(look);
        if (reach != ClassReach::Reached)
            return reach;
        OpenedFile opened = OpenLookedAt(*calls_, name, O_RDWR, look);
        switch (opened.outcome) {
            case OpenedFile::Outcome::Opened:
                return Hold(std::move(opened.file), opened.status);
            case OpenedFile::Outcome::Failed:
                return ClassReach::Unreachable;
            default:
                return ClassReach::NotAFile;
        }
    }
    return ClassReach::Unreachable;
}

// Unknown when another game made the file first.
ClassReach ClassFile::MakeFile() {
    struct stat made {};
    FileHandle file =
        OpenRegularFile(*calls_, NativeName(path_), O_RDWR | O_CREAT | O_EXCL, kFileMode, made);
    if (!file.IsOpen() && errno == EEXIST)
        return ClassReach::Unknown;
    if (!file.IsOpen())
        return errno == ELOOP ? ClassReach::NotAFile : ClassReach::Unreachable;
    // The umask may have taken the group's reading away.
    if (calls_->Fchmod(file.Fd(), kFileMode) != 0)
        return ClassReach::Unreachable;
    return Hold(std::move(file), made);
}

ClassReach ClassFile::Hold(FileHandle file, const struct stat& status) {
    if (!IsPupils(status))
        return S_ISREG(status.st_mode) ? ClassReach::OthersFile : ClassReach::NotAFile;
    file_ = std::move(file);
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return ClassReach::Reached;
}

// The name still leads to the file checked, and no journal has been planted beside it.
ClassReach ClassFile::StillTheSame() const {
    const NameLook now = LookAtName(*calls_, NativeName(path_));
    if (!now.Found())
        return ClassReach::Unreachable;
    if (!now.IsOwnFile())
        return ReachOfFound(now);
    if (now.status.st_dev != device_ || now.status.st_ino != inode_)
        return ClassReach::NotAFile;
    return ReachOfNames();
}

// The file and each journal missing or the pupil's own regular file.
ClassReach ClassFile::ReachOfNames() const {
    const std::optional<ForeignName> found = FirstForeignName(*calls_, path_);
    if (!found)
        return ClassReach::Reached;
    switch (found->look.kind) {
        case NameLook::Kind::Failed:
            return ClassReach::Unreachable;
        case NameLook::Kind::File:
            return ClassReach::OthersFile;
        default:
            return ClassReach::NotAFile;
    }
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
    file_.Reset();
}
