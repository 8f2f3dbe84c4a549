// The learning record's file: an SQLite database in WAL mode, brought forward to the current
// layout and written one transaction per row, whose faults never reach the game.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "history/history_rows.h"

class QSqlQuery;

class HistoryDatabase {
  public:
    // An empty path keeps no record: every write is dropped and every read is empty.
    explicit HistoryDatabase(const QString& path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const QString& Path() const { return path_; }

    // Opens the file when it is not open yet, making it when `create` (a reader does not).
    // False while the file cannot be used: no path, no file to read, a folder that refuses
    // it, a file from a newer program.
    bool Open(bool create = true);

    // A game's row, replacing an earlier row of the same game; a mistake's row. False when
    // the row could not be written now; it is then kept and written with the next write,
    // unless the file refused the row itself.
    bool WriteGame(const GameRow& row);
    bool WriteMistake(const MistakeRow& row);
    // Rows kept for a later write.
    std::size_t PendingRows() const { return pendingGames_.size() + pendingMistakes_.size(); }

    // Empties the record. False when the file could not be changed.
    bool Clear();

    std::vector<GameRow> Games();        // in the order they were first written
    std::vector<MistakeRow> Mistakes();  // likewise

    // The open connection, for the queries of the statistics; invalid when not open.
    QSqlDatabase Connection() const;

    // Where the last damaged file was moved, once; empty afterwards and when none was.
    QString TakeMovedAsidePath();
    // The date in the name of a damaged file moved aside; the current time by default.
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }

  private:
    // Failed: try again later; Refused: the row itself is refused and is dropped.
    enum class Outcome { Written, Failed, Refused, Damaged };
    enum class OpenState { Open, Refused, Damaged };

    bool OpenConnection(bool create);
    OpenState TryOpen();
    static OpenState ClassifyFailure(const QString& nativeErrorCode);
    void CloseConnection();
    bool Prepare();
    Outcome WriteGameNow(const GameRow& row);
    Outcome WriteMistakeNow(const MistakeRow& row);
    Outcome RunInTransaction(QSqlQuery& query);
    Outcome FlushPending();
    void MoveDamagedFileAside();
    template <typename Row>
    bool Write(const Row& row, std::vector<Row>& pending,
               Outcome (HistoryDatabase::*writeNow)(const Row&));

    QString path_;
    QString connectionName_;
    bool open_ = false;
    std::unique_ptr<QSqlQuery> upsertGame_;
    std::unique_ptr<QSqlQuery> insertMistake_;
    std::vector<GameRow> pendingGames_;
    std::vector<MistakeRow> pendingMistakes_;
    QString movedAside_;
    std::function<QDateTime()> now_;
};

// Whether an SQLite error code (Qt's native code of an error) says the file is damaged.
bool IsDamageCode(const QString& nativeErrorCode);
