#include "history/history_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "history/history_schema.h"

namespace {

constexpr int kBusyTimeoutMs = 250;  // another game writing: its transactions are short
constexpr std::size_t kMostPendingRows = 10000;

constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteTooBig = 18;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteMismatch = 20;
constexpr int kSqliteNotADatabase = 26;

int PrimaryCode(const QString& nativeErrorCode) {
    bool ok = false;
    const int code = nativeErrorCode.toInt(&ok) & 0xff;  // primary code of an extended one
    return ok ? code : -1;
}

// A row the file refuses for what it holds would be refused again: waiting does not help.
bool IsRefusedRow(const QString& nativeErrorCode) {
    const int code = PrimaryCode(nativeErrorCode);
    return code == kSqliteTooBig || code == kSqliteConstraint || code == kSqliteMismatch;
}

// Text columns hold no NULL: a text never set is written as an empty one.
QString Text(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

const char kUpsertGame[] =
    "INSERT INTO games (game, started_at, level, form, board_number, clearable_only, seconds,"
    " ending, search_used, feedback, undos, restarts, moves, ranked)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (game) DO UPDATE SET started_at = excluded.started_at,"
    " level = excluded.level, form = excluded.form, board_number = excluded.board_number,"
    " clearable_only = excluded.clearable_only, seconds = excluded.seconds,"
    " ending = excluded.ending, search_used = excluded.search_used,"
    " feedback = excluded.feedback, undos = excluded.undos, restarts = excluded.restarts,"
    " moves = excluded.moves, ranked = excluded.ranked";

const char kInsertMistake[] =
    "INSERT INTO mistakes (game, move, first_text, first_answer, second_text, second_answer,"
    " reason) VALUES (?, ?, ?, ?, ?, ?, ?)";

// Another name beside the file that no earlier damaged file took.
QString FreeName(const QString& base) {
    QString name = base;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = base + QStringLiteral("-%1").arg(i);
    return name;
}

}  // namespace

bool IsDamageCode(const QString& nativeErrorCode) {
    const int code = PrimaryCode(nativeErrorCode);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

HistoryDatabase::HistoryDatabase(const QString& path)
    : path_(path),
      connectionName_(QStringLiteral("moji-history-") + QUuid::createUuid().toString()),
      now_([] { return QDateTime::currentDateTime(); }) {}

HistoryDatabase::~HistoryDatabase() {
    CloseConnection();
}

bool HistoryDatabase::Open(bool create) {
    if (open_)
        return true;
    if (path_.isEmpty() || (!create && !QFileInfo::exists(path_)))
        return false;
    return OpenConnection(create);
}

bool HistoryDatabase::OpenConnection(bool create) {
    if (create)
        QDir().mkpath(QFileInfo(path_).absolutePath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const OpenState state = TryOpen();
        if (state == OpenState::Open)
            return true;
        CloseConnection();
        if (state == OpenState::Refused)
            return false;
        MoveDamagedFileAside();
    }
    return false;
}

// A file that is no database, or a damaged one, shows itself in the first statements.
HistoryDatabase::OpenState HistoryDatabase::TryOpen() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return OpenState::Refused;
    QSqlQuery query(db);
    // A newer program's file is not even switched to WAL mode, which changes its header.
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next() &&
        query.value(0).toInt() > CurrentSchemaVersion())
        return OpenState::Refused;
    // Readers and the writer of another game do not wait for each other in WAL mode;
    // NORMAL keeps the file whole and saves a flush per transaction.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return ClassifyFailure(query.lastError().nativeErrorCode());
    const MigrationResult migrated = MigrateSchema(db);
    if (migrated == MigrationResult::NewerFile)
        return OpenState::Refused;
    if (migrated == MigrationResult::Failed) {
        query.exec(QStringLiteral("SELECT count(*) FROM games"));
        return ClassifyFailure(query.lastError().nativeErrorCode());
    }
    open_ = true;
    if (Prepare())
        return OpenState::Open;
    open_ = false;
    return ClassifyFailure(upsertGame_->lastError().nativeErrorCode());
}

HistoryDatabase::OpenState HistoryDatabase::ClassifyFailure(const QString& nativeErrorCode) {
    return IsDamageCode(nativeErrorCode) ? OpenState::Damaged : OpenState::Refused;
}

bool HistoryDatabase::Prepare() {
    QSqlDatabase db = Connection();
    upsertGame_ = std::make_unique<QSqlQuery>(db);
    insertMistake_ = std::make_unique<QSqlQuery>(db);
    return upsertGame_->prepare(QString::fromLatin1(kUpsertGame)) &&
           insertMistake_->prepare(QString::fromLatin1(kInsertMistake));
}

void HistoryDatabase::CloseConnection() {
    upsertGame_.reset();
    insertMistake_.reset();
    open_ = false;
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QSqlDatabase HistoryDatabase::Connection() const {
    if (!open_)
        return QSqlDatabase();
    return QSqlDatabase::database(connectionName_, false);
}

// The damaged file keeps its bytes under a dated name, with its journal files, so that
// nothing the player did is thrown away; the record starts again in a new file.
void HistoryDatabase::MoveDamagedFileAside() {
    const QString aside = FreeName(path_ + QStringLiteral(".damaged-") +
                                   now_().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!QFile::rename(path_, aside))
        QFile::remove(path_);
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString journal = path_ + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::rename(journal, aside + QLatin1String(suffix)))
            QFile::remove(journal);
    }
    movedAside_ = aside;
}

QString HistoryDatabase::TakeMovedAsidePath() {
    QString path = movedAside_;
    movedAside_.clear();
    return path;
}

HistoryDatabase::Outcome HistoryDatabase::RunInTransaction(QSqlQuery& query) {
    QSqlDatabase db = Connection();
    if (!db.transaction())
        return IsDamageCode(db.lastError().nativeErrorCode()) ? Outcome::Damaged : Outcome::Failed;
    if (query.exec() && db.commit())
        return Outcome::Written;
    const QString code = query.lastError().isValid() ? query.lastError().nativeErrorCode()
                                                     : db.lastError().nativeErrorCode();
    db.rollback();
    if (IsRefusedRow(code))
        return Outcome::Refused;
    return IsDamageCode(code) ? Outcome::Damaged : Outcome::Failed;
}

HistoryDatabase::Outcome HistoryDatabase::WriteGameNow(const GameRow& row) {
    QSqlQuery& q = *upsertGame_;
    q.bindValue(0, Text(row.game));
    q.bindValue(1, Text(row.startedAt.toString(Qt::ISODate)));
    q.bindValue(2, row.level);
    q.bindValue(3, row.form);
    q.bindValue(4, row.boardNumber);
    q.bindValue(5, row.clearableOnly ? 1 : 0);
    q.bindValue(6, row.seconds);
    q.bindValue(7, EndingCode(row.ending));
    q.bindValue(8, row.searchUsed ? 1 : 0);
    q.bindValue(9, row.feedbackOn ? 1 : 0);
    q.bindValue(10, row.undos);
    q.bindValue(11, row.restarts);
    q.bindValue(12, row.moves);
    q.bindValue(13, row.ranked ? 1 : 0);
    return RunInTransaction(q);
}

HistoryDatabase::Outcome HistoryDatabase::WriteMistakeNow(const MistakeRow& row) {
    QSqlQuery& q = *insertMistake_;
    q.bindValue(0, Text(row.game));
    q.bindValue(1, row.move);
    q.bindValue(2, Text(row.firstText));
    q.bindValue(3, Text(row.firstAnswer));
    q.bindValue(4, Text(row.secondText));
    q.bindValue(5, Text(row.secondAnswer));
    q.bindValue(6, ReasonCode(row.reason));
    return RunInTransaction(q);
}

// A damaged file found while writing is moved aside like one found at opening, and the row
// goes into the new file.
template <typename Row>
bool HistoryDatabase::Write(const Row& row, std::vector<Row>& pending,
                            Outcome (HistoryDatabase::*writeNow)(const Row&)) {
    if (path_.isEmpty())
        return false;
    for (int attempt = 0; attempt < 2 && Open(); ++attempt) {
        Outcome outcome = FlushPending();
        if (outcome == Outcome::Written)
            outcome = (this->*writeNow)(row);
        if (outcome == Outcome::Written)
            return true;
        if (outcome == Outcome::Refused)
            return false;
        if (outcome == Outcome::Failed)
            break;
        CloseConnection();
        MoveDamagedFileAside();
    }
    if (PendingRows() < kMostPendingRows)
        pending.push_back(row);
    return false;
}

bool HistoryDatabase::WriteGame(const GameRow& row) {
    return Write(row, pendingGames_, &HistoryDatabase::WriteGameNow);
}

bool HistoryDatabase::WriteMistake(const MistakeRow& row) {
    return Write(row, pendingMistakes_, &HistoryDatabase::WriteMistakeNow);
}

// Rows kept from earlier writes go first, in their order; a kept row of a damaged file
// goes into the new one like any other.
HistoryDatabase::Outcome HistoryDatabase::FlushPending() {
    while (!pendingGames_.empty()) {
        const Outcome outcome = WriteGameNow(pendingGames_.front());
        if (outcome != Outcome::Written && outcome != Outcome::Refused)
            return outcome;
        pendingGames_.erase(pendingGames_.begin());
    }
    while (!pendingMistakes_.empty()) {
        const Outcome outcome = WriteMistakeNow(pendingMistakes_.front());
        if (outcome != Outcome::Written && outcome != Outcome::Refused)
            return outcome;
        pendingMistakes_.erase(pendingMistakes_.begin());
    }
    return Outcome::Written;
}

bool HistoryDatabase::Clear() {
    pendingGames_.clear();
    pendingMistakes_.clear();
    if (!Open(false))
        return !QFileInfo::exists(path_);
    QSqlDatabase db = Connection();
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("DELETE FROM mistakes")) &&
        query.exec(QStringLiteral("DELETE FROM games")) && db.commit())
        return true;
    db.rollback();
    return false;
}

std::vector<GameRow> HistoryDatabase::Games() {
    std::vector<GameRow> rows;
    if (!Open(false))
        return rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.exec(QStringLiteral(
        "SELECT game, started_at, level, form, board_number, clearable_only, seconds, ending,"
        " search_used, feedback, undos, restarts, moves, ranked FROM games ORDER BY id"));
    while (q.next()) {
        GameRow r;
        r.game = q.value(0).toString();
        r.startedAt = QDateTime::fromString(q.value(1).toString(), Qt::ISODate);
        r.level = q.value(2).toInt();
        r.form = q.value(3).toInt();
        r.boardNumber = q.value(4).toInt();
        r.clearableOnly = q.value(5).toInt() != 0;
        r.seconds = q.value(6).toInt();
        EndingFromCode(q.value(7).toString(), r.ending);
        r.searchUsed = q.value(8).toInt() != 0;
        r.feedbackOn = q.value(9).toInt() != 0;
        r.undos = q.value(10).toInt();
        r.restarts = q.value(11).toInt();
        r.moves = q.value(12).toInt();
        r.ranked = q.value(13).toInt() != 0;
        rows.push_back(r);
    }
    return rows;
}

std::vector<MistakeRow> HistoryDatabase::Mistakes() {
    std::vector<MistakeRow> rows;
    if (!Open(false))
        return rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.exec(
        QStringLiteral("SELECT game, move, first_text, first_answer, second_text,"
                       " second_answer, reason FROM mistakes ORDER BY id"));
    while (q.next()) {
        MistakeRow r;
        r.game = q.value(0).toString();
        r.move = q.value(1).toInt();
        r.firstText = q.value(2).toString();
        r.firstAnswer = q.value(3).toString();
        r.secondText = q.value(4).toString();
        r.secondAnswer = q.value(5).toString();
        ReasonFromCode(q.value(6).toString(), r.reason);
        rows.push_back(r);
    }
    return rows;
}
