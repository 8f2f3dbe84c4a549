#include "history/history_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

#include "history/history_schema.h"
#include "history/record_files.h"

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

// The error of a transaction: the statement's own, or the commit's.
QSqlError ErrorOf(const QSqlQuery& query, const QSqlDatabase& db) {
    return query.lastError().isValid() ? query.lastError() : db.lastError();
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
    if (!open_ && !OpenFile(create))
        return false;
    if (create && !swept_) {
        swept_ = true;
        MarkInterruptedGames();
    }
    return true;
}

// Nothing is opened that is not a regular file of this user's: SQLite would follow a link,
// wait forever on a pipe, and write another player's record.
bool HistoryDatabase::OpenFile(bool create) {
    problem_ = {};
    if (path_.isEmpty())
        return false;
    if (damagedKept_) {
        problem_ = {RecordFault::DamagedKept, QDir::toNativeSeparators(path_)};
        return false;
    }
    problem_ = CheckRecordFiles(path_);
    if (problem_ || (!create && !QFileInfo::exists(path_)))
        return false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (create && !QDir().mkpath(folder)) {
        problem_ = {RecordFault::FolderNotWritable, QDir::toNativeSeparators(folder)};
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const OpenState state = TryOpen();
        if (state == OpenState::Open)
            return true;
        CloseConnection();
        if (state == OpenState::Refused || !MoveDamagedFileAside())
            return false;
    }
    return false;
}

// A file that is no database, or a damaged one, shows itself in the first statements.
HistoryDatabase::OpenState HistoryDatabase::TryOpen() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return Classify(db.lastError());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return Classify(query.lastError());
    // A newer program's file is not even switched to WAL mode, which changes its header.
    if (query.value(0).toInt() > CurrentSchemaVersion()) {
        problem_ = {RecordFault::NewerProgram, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    // Readers and the writer of another game do not wait for each other in WAL mode;
    // NORMAL keeps the file whole and saves a flush per transaction.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return Classify(query.lastError());
    QSqlError migrationError;
    const MigrationResult migrated = MigrateSchema(db, &migrationError);
    if (migrated == MigrationResult::NewerFile) {
        problem_ = {RecordFault::NewerProgram, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    if (migrated == MigrationResult::Failed)
        return Classify(migrationError);
    open_ = true;
    if (Prepare())
        return OpenState::Open;
    open_ = false;
    return Classify(upsertGame_->lastError().isValid() ? upsertGame_->lastError()
                                                       : insertMistake_->lastError());
}

HistoryDatabase::OpenState HistoryDatabase::Classify(const QSqlError& error) {
    if (IsDamageCode(error.nativeErrorCode()))
        return OpenState::Damaged;
    problem_ = ProblemOf(error, path_);
    return OpenState::Refused;
}

bool HistoryDatabase::Prepare() {
    QSqlDatabase db = Connection();
    upsertGame_ = std::make_unique<QSqlQuery>(db);
    insertMistake_ = std::make_unique<QSqlQuery>(db);
    return upsertGame_->prepare(QString::fromLatin1(kUpsertGame)) &&
           insertMistake_->prepare(QString::fromLatin1(kInsertMistake));
}

// A row still in play belongs to a game whose program ended before the game did. Another
// game playing at this moment completes its row as before when it ends. Should the marking
// fail, the rows still read as interrupted.
void HistoryDatabase::MarkInterruptedGames() {
    QSqlQuery query(Connection());
    query.prepare(QStringLiteral("UPDATE games SET ending = ? WHERE ending = ?"));
    query.addBindValue(EndingCode(GameEnding::Interrupted));
    query.addBindValue(InPlayCode());
    query.exec();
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
// nothing the player did is thrown away; the record starts again in a new file. A file that
// cannot be moved is left whole where it is and never written to again.
bool HistoryDatabase::MoveDamagedFileAside() {
    const QString aside =
        MoveRecordAside(path_, path_ + QStringLiteral(".damaged-") +
                                   now_().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (aside.isEmpty()) {
        damagedKept_ = true;
        problem_ = {RecordFault::DamagedKept, QDir::toNativeSeparators(path_)};
        return false;
    }
    movedAside_ = aside;
    return true;
}

QString HistoryDatabase::TakeMovedAsidePath() {
    QString path = movedAside_;
    movedAside_.clear();
    return path;
}

// One statement is a transaction of its own: SQLite commits it as the statement finishes,
// and takes all of it back when it fails, without the two statements around it.
HistoryDatabase::Outcome HistoryDatabase::RunAlone(QSqlQuery& query) {
    if (query.exec())
        return Outcome::Written;
    const QSqlError error = query.lastError();
    problem_ = ProblemOf(error, path_);
    if (IsRefusedRow(error.nativeErrorCode()))
        return Outcome::Refused;
    return IsDamageCode(error.nativeErrorCode()) ? Outcome::Damaged : Outcome::Failed;
}

HistoryDatabase::Outcome HistoryDatabase::WriteGameNow(const GameRow& row, bool inPlay) {
    QSqlQuery& q = *upsertGame_;
    q.bindValue(0, Text(row.game));
    q.bindValue(1, Text(row.startedAt.toString(Qt::ISODate)));
    q.bindValue(2, row.level);
    q.bindValue(3, row.form);
    q.bindValue(4, row.boardNumber);
    q.bindValue(5, row.clearableOnly ? 1 : 0);
    q.bindValue(6, row.seconds);
    q.bindValue(7, inPlay ? InPlayCode() : EndingCode(row.ending));
    q.bindValue(8, row.searchUsed ? 1 : 0);
    q.bindValue(9, row.feedbackOn ? 1 : 0);
    q.bindValue(10, row.undos);
    q.bindValue(11, row.restarts);
    q.bindValue(12, row.moves);
    q.bindValue(13, row.ranked ? 1 : 0);
    return RunAlone(q);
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
    return RunAlone(q);
}

HistoryDatabase::Outcome HistoryDatabase::DropGameNow(const QString& game) {
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("DELETE FROM games WHERE game = ?"));
    q.addBindValue(Text(game));
    return RunAlone(q);
}

// A damaged file found while writing is moved aside like one found at opening, and the row
// goes into the new file.
template <typename WriteNow, typename Keep>
bool HistoryDatabase::WriteOrKeep(WriteNow writeNow, Keep keep) {
    if (path_.isEmpty())
        return false;
    for (int attempt = 0; attempt < 2 && Open(); ++attempt) {
        Outcome outcome = FlushPending();
        if (outcome == Outcome::Written)
            outcome = writeNow();
        if (outcome == Outcome::Written) {
            problem_ = {};
            return true;
        }
        if (outcome == Outcome::Refused)
            return false;
        if (outcome == Outcome::Failed)
            break;
        CloseConnection();
        if (!MoveDamagedFileAside())
            break;
    }
    if (PendingRows() < kMostPendingRows)
        keep();
    return false;
}

// A later row of a game waiting to be written takes its place.
void HistoryDatabase::KeepGame(const GameRow& row, bool inPlay) {
    auto same = std::find_if(pendingGames_.begin(), pendingGames_.end(),
                             [&](const PendingGame& p) { return p.row.game == row.game; });
    if (same != pendingGames_.end())
        *same = {row, inPlay};
    else
        pendingGames_.push_back({row, inPlay});
}

bool HistoryDatabase::WriteGameStart(const GameRow& row) {
    return WriteOrKeep([&] { return WriteGameNow(row, true); }, [&] { KeepGame(row, true); });
}

bool HistoryDatabase::WriteGame(const GameRow& row) {
    return WriteOrKeep([&] { return WriteGameNow(row, false); }, [&] { KeepGame(row, false); });
}

bool HistoryDatabase::WriteMistake(const MistakeRow& row) {
    return WriteOrKeep([&] { return WriteMistakeNow(row); },
                       [&] { pendingMistakes_.push_back(row); });
}

bool HistoryDatabase::DropGame(const QString& game) {
    pendingGames_.erase(std::remove_if(pendingGames_.begin(), pendingGames_.end(),
                                       [&](const PendingGame& p) { return p.row.game == game; }),
                        pendingGames_.end());
    return WriteOrKeep([&] { return DropGameNow(game); }, [&] { pendingDrops_.push_back(game); });
}

// Rows kept from earlier writes go first, in their order; a kept row of a damaged file
// goes into the new one like any other.
HistoryDatabase::Outcome HistoryDatabase::FlushPending() {
    while (!pendingGames_.empty()) {
        const PendingGame& next = pendingGames_.front();
        const Outcome outcome = WriteGameNow(next.row, next.inPlay);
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
    while (!pendingDrops_.empty()) {
        const Outcome outcome = DropGameNow(pendingDrops_.front());
        if (outcome != Outcome::Written && outcome != Outcome::Refused)
            return outcome;
        pendingDrops_.erase(pendingDrops_.begin());
    }
    return Outcome::Written;
}

bool HistoryDatabase::Clear() {
    pendingGames_.clear();
    pendingMistakes_.clear();
    pendingDrops_.clear();
    if (!Open(false))
        return !problem_ && !QFileInfo::exists(path_);
    QSqlDatabase db = Connection();
    QSqlQuery query(db);
    if (db.transaction() && query.exec(QStringLiteral("DELETE FROM mistakes")) &&
        query.exec(QStringLiteral("DELETE FROM games")) && db.commit()) {
        problem_ = {};
        return true;
    }
    problem_ = ProblemOf(ErrorOf(query, db), path_);
    db.rollback();
    return false;
}
