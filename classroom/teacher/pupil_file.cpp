#include "classroom/teacher/pupil_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "classroom/segments/segment_format.h"
#include "files/file_names.h"
#include "files/name_look.h"
#include "files/open_file.h"
#include "files/sqlite_names.h"
#include "history/history_schema.h"
#include "history/sqlite_codes.h"

const char kPupilFileSuffix[] = ".mojiclass";

namespace {

// A pupil's game that is writing holds its lock only for a row's transaction.
constexpr int kBusyTimeoutMs = 50;

std::optional<PupilFileFault> FaultOfKind(NameLook::Kind kind) {
    if (kind == NameLook::Kind::Link)
        return PupilFileFault::Link;
    if (kind != NameLook::Kind::File)
        return PupilFileFault::NotAFile;
    return std::nullopt;
}

// An empty file is one a pupil's game has just made and not written yet.
std::optional<PupilFileFault> FaultOfHeader(FileCalls& calls, int fd) {
    static const char kHeader[] = "SQLite format 3";  // with its closing zero byte
    std::array<char, sizeof kHeader> bytes{};
    const ssize_t n = calls.Pread(fd, bytes.data(), bytes.size(), 0);
    if (n < 0)
        return PupilFileFault::Unreadable;
    if (n == 0)
        return PupilFileFault::Busy;
    if (n < static_cast<ssize_t>(bytes.size()) ||
        std::memcmp(bytes.data(), kHeader, sizeof kHeader))
        return PupilFileFault::NotSqlite;
    return std::nullopt;
}

}  // namespace

bool OwnedByLogin(uid_t uid, const QString& login) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    return QString::fromLocal8Bit(found->pw_name) == login;
}

QStringList PupilFileNames(const QString& folder, bool& listed) {
    QDir dir(folder);
    listed = dir.exists() && dir.isReadable();
    if (!listed)
        return {};
    return dir.entryList({QStringLiteral("*") + QLatin1String(kPupilFileSuffix)},
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDir::Name);
}

QString LoginOfPupilFile(const QString& fileName) {
    return fileName.chopped(static_cast<qsizetype>(std::strlen(kPupilFileSuffix)));
}

PupilFileFault FaultOfError(const QSqlError& error) {
    const int code = PrimarySqliteCode(error);
    if (code < 0)
        return PupilFileFault::Damaged;
    switch (code) {
        case sqlite_code::kBusy:
        case sqlite_code::kLocked:
            return PupilFileFault::Busy;
        case sqlite_code::kNotADatabase:
            return PupilFileFault::NotSqlite;
        case sqlite_code::kPerm:
        case sqlite_code::kCantOpen:
            return PupilFileFault::Unreadable;
        default:
            return PupilFileFault::Damaged;
    }
}

PupilFile::PupilFile(const QString& path, const OwnerCheck& owner, FileCalls* calls)
    : calls_(calls),
      connectionName_(QStringLiteral("moji-class-") + QUuid::createUuid().toString()) {
    fault_ = Look(path, owner);
    if (!fault_)
        fault_ = OpenReadOnly();
}

// SQLite's locks on the file are the process's: the descriptor is closed only after
// SQLite has let go of the file, or closing it would drop them.
PupilFile::~PupilFile() {
    RemoveSqliteConnection(connectionName_);
    file_.Reset();
}

QSqlDatabase PupilFile::Connection() const {
    if (fault_)
        return QSqlDatabase();
    return QSqlDatabase::database(connectionName_, false);
}

// The name is looked at before anything is opened, and what is opened is held to be the
// same file: a pipe would hold the reading up, and a link would show another's file under
// a pupil's name. A journal beside the file means a pupil's game is writing it, or was
// stopped in the middle: either way the file is read at a later reading.
std::optional<PupilFileFault> PupilFile::Look(const QString& path, const OwnerCheck& owner) {
    const QByteArray name = NativeName(path);
    const NameLook named = LookAtName(*calls_, name);
    if (!named.Found())
        return PupilFileFault::Unreadable;
    if (const std::optional<PupilFileFault> fault = FaultOfKind(named.kind))
        return fault;
    if (!owner(named.status.st_uid, LoginOfPupilFile(QFileInfo(path).fileName())))
        return PupilFileFault::OtherOwner;
    if (WritersJournalBeside(*calls_, path))
        return PupilFileFault::Busy;
    OpenedFile opened = OpenLookedAt(*calls_, name, O_RDONLY, named);
    switch (opened.outcome) {
        case OpenedFile::Outcome::Opened:
            break;
        case OpenedFile::Outcome::Link:
            return PupilFileFault::Link;
        case OpenedFile::Outcome::NotAFile:
            return PupilFileFault::NotAFile;
        case OpenedFile::Outcome::NotTheFileLookedAt:
            return PupilFileFault::Busy;  // replaced since it was looked at
        case OpenedFile::Outcome::Failed:
            return PupilFileFault::Unreadable;
    }
    file_ = std::move(opened.file);
    return FaultOfHeader(*calls_, file_.Fd());
}

// SQLite is handed the descriptor already opened, by its name under /proc, so that it
// reads the very file looked at and never a link put in its place since. Read only, it
// makes no journal; the journal it would look for under that name never exists, which is
// why Look() looks for the file's own.
std::optional<PupilFileFault> PupilFile::OpenReadOnly() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(QStringLiteral("/proc/self/fd/%1").arg(file_.Fd()));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return FaultOfError(db.lastError());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return FaultOfError(query.lastError());
    const int version = query.value(0).toInt();
    if (version > CurrentSchemaVersion())
        return PupilFileFault::Newer;
    // A pupil's game wrote its file in the layout of its own time from the start.
    if (version < kLegacyFileLayout)
        return PupilFileFault::Damaged;
    return std::nullopt;
}
