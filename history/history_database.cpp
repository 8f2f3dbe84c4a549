#include "history/history_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <thread>

#include "files/network_filesystem.h"
#include "history/history_schema.h"
#include "history/record_files.h"
#include "history/sqlite_codes.h"

namespace {

constexpr int kBusyTimeoutMs = 250;  // another game writing: its transactions are short
constexpr std::size_t kMostPendingRows = 10000;
// Two connections opening a WAL file on a file server at once each find the other holding
// it; the one that closes and comes back a moment later finds it switched.
constexpr int kHeldElsewhereTries = 10;
constexpr std::chrono::milliseconds kHeldElsewherePause{25};

// A row the file refuses for what it holds would be refused again: waiting does not help.
bool IsRefusedRow(const QString& nativeErrorCode) {
    const int code = PrimarySqliteCode(nativeErrorCode);
    return code == sqlite_code::kTooBig || code == sqlite_code::kConstraint ||
           code == sqlite_code::kMismatch;
}

// The tallies go with the rows they count; the next mistake has the first number again.
const char* const kClearStatements[] = {
    "DELETE FROM kind_days", "DELETE FROM review_kinds", "UPDATE kind_days_upto SET mistake = 0",
    "DELETE FROM pairs",     "DELETE FROM mistakes",     "DELETE FROM games",
};

}  // namespace

bool IsDamageCode(const QString& nativeErrorCode) {
    const int code = PrimarySqliteCode(nativeErrorCode);
    return code == sqlite_code::kCorrupt || code == sqlite_code::kNotADatabase;
}

HistoryDatabase::HistoryDatabase(const QString& path, FileCalls* calls)
    : path_(path),
      calls_(calls),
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
    problem_ = CheckRecordFiles(*calls_, path_);
    if (problem_ || (!create && !QFileInfo::exists(path_)))
        return false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (create && !QDir().mkpath(folder)) {
        problem_ = {RecordFault::FolderNotWritable, QDir::toNativeSeparators(folder)};
        return false;
    }
    int heldTries = 0;
    for (int attempt = 0; attempt < 2;) {
        if (create && !TakeHold(folder))
            return false;
        const OpenState state = TryOpen();
        if (state == OpenState::Open)
            return true;
        CloseConnection();
        if (problem_.fault == RecordFault::HeldElsewhere && ++heldTries < kHeldElsewhereTries) {
            std::this_thread::sleep_for(kHeldElsewherePause);
            continue;
        }
        if (state == OpenState::Refused || !MoveDamagedFileAside())
            return false;
        ++attempt;
    }
    return false;
}

// On a file server, a game of another computer (or of another mount of this one) writing the
// record at the same time would lose rows of both: the record is left to it.
bool HistoryDatabase::TakeHold(const QString& folder) {
    if (!OnNetworkFilesystem(*calls_, QFile::encodeName(folder)))
        return true;
    switch (hold_.Take(path_)) {
        case RecordHold::Taken::Held:
            return true;
        case RecordHold::Taken::Elsewhere:
            problem_ = {RecordFault::InUseElsewhere, QDir::toNativeSeparators(path_)};
            return false;
        case RecordHold::Taken::Failed:
            break;
    }
    problem_ = {RecordFault::FolderNotWritable, QDir::toNativeSeparators(folder)};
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
    const int version = query.value(0).toInt();
    // A statement left open would hold the file as it stood, under the steps of another game
    // opening it at this moment.
    query.finish();
    if (version > CurrentSchemaVersion()) {
        problem_ = {RecordFault::NewerProgram, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    if (const OpenState journal = ChooseJournal(query); journal != OpenState::Open)
        return journal;
    QSqlError migrationError;
    const MigrationResult migrated = MigrateSchema(db, &migrationError);
    if (migrated == MigrationResult::NewerFile) {
        problem_ = {RecordFault::NewerProgram, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    if (migrated == MigrationResult::Failed)
        return Classify(migrationError);
    open_ = true;
    QSqlError prepareError;
    if (Prepare(prepareError))
        return OpenState::Open;
    open_ = false;
    return Classify(prepareError);
}

// Readers and the writer of another game do not wait for each other in WAL mode, and
// NORMAL keeps a WAL file whole while saving a flush per transaction. But WAL keeps the marks
// of who reads what in memory that only the programs of one computer share: on a file server
// two computers opening one home at once would overwrite each other's pages. There the file
// keeps a rollback journal, which the server's locks guard, flushed in full. Leaving WAL
// needs the file to itself: while another program has it open, the file is not used.
HistoryDatabase::OpenState HistoryDatabase::ChooseJournal(QSqlQuery& query) {
    const bool remote =
        OnNetworkFilesystem(*calls_, QFile::encodeName(QFileInfo(path_).absolutePath()));
    const QString wanted = remote ? QStringLiteral("delete") : QStringLiteral("wal");
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = ") + wanted) || !query.next()) {
        const int code = PrimarySqliteCode(query.lastError());
        if (!remote || (code != sqlite_code::kBusy && code != sqlite_code::kLocked))
            return Classify(query.lastError());
        problem_ = {RecordFault::HeldElsewhere, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    const QString mode = query.value(0).toString().toLower();
    query.finish();
    if (remote && mode != wanted) {
        problem_ = {RecordFault::HeldElsewhere, QDir::toNativeSeparators(path_)};
        return OpenState::Refused;
    }
    if (!query.exec(QStringLiteral("PRAGMA synchronous = ") +
                    (remote ? QStringLiteral("FULL") : QStringLiteral("NORMAL"))))
        return Classify(query.lastError());
    return OpenState::Open;
}

HistoryDatabase::OpenState HistoryDatabase::Classify(const QSqlError& error) {
    if (IsDamageCode(error.nativeErrorCode()))
        return OpenState::Damaged;
    problem_ = ProblemOf(error, path_);
    return OpenState::Refused;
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
    updateGame_.reset();
    insertMistake_.reset();
    insertPair_.reset();
    open_ = false;
    RemoveSqliteConnection(connectionName_);
    hold_.Release();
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
    const QString aside = MoveRecordAside(
        *calls_, path_,
        path_ + QStringLiteral(".damaged-") + now_().toString(QStringLiteral("yyyyMMdd-HHmmss")));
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

bool HistoryDatabase::WritePair(const PairRow& row) {
    return WriteOrKeep([&] { return WritePairNow(row); }, [&] { pendingPairs_.push_back(row); });
}

bool HistoryDatabase::WriteKeptRows() {
    if (PendingRows() == 0)
        return true;
    return WriteOrKeep([] { return Outcome::Written; }, [] {});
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
    const auto flush = [](auto& rows, auto writeNow) {
        for (; !rows.empty(); rows.erase(rows.begin())) {
            const Outcome outcome = writeNow(rows.front());
            if (outcome != Outcome::Written && outcome != Outcome::Refused)
                return outcome;
        }
        return Outcome::Written;
    };
    Outcome outcome = flush(pendingGames_, [this](const PendingGame& game) {
        return WriteGameNow(game.row, game.inPlay);
    });
    if (outcome == Outcome::Written)
        outcome =
            flush(pendingMistakes_, [this](const MistakeRow& m) { return WriteMistakeNow(m); });
    if (outcome == Outcome::Written)
        outcome = flush(pendingPairs_, [this](const PairRow& p) { return WritePairNow(p); });
    if (outcome == Outcome::Written)
        outcome = flush(pendingDrops_, [this](const QString& game) { return DropGameNow(game); });
    return outcome;
}

bool HistoryDatabase::Clear() {
    pendingGames_.clear();
    pendingMistakes_.clear();
    pendingPairs_.clear();
    pendingDrops_.clear();
    if (!Open(false))
        return !problem_ && !QFileInfo::exists(path_);
    QSqlDatabase db = Connection();
    QSqlQuery query(db);
    bool cleared = db.transaction();
    for (const char* statement : kClearStatements)
        cleared = cleared && query.exec(QString::fromLatin1(statement));
    if (cleared && db.commit()) {
        problem_ = {};
        return true;
    }
    problem_ = ProblemOf(query.lastError().isValid() ? query.lastError() : db.lastError(), path_);
    db.rollback();
    return false;
}
