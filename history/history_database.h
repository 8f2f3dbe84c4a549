// The learning record's file: an SQLite database in WAL mode (with a rollback journal on a
// file server), brought forward to the current layout and written one transaction per row
// (a game, a mistake, a pair taken), whose faults never reach the game but are always told
// to whoever asks. One thread uses an object: history/record_worker.h keeps it off the game's.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "files/file_calls.h"
#include "history/history_rows.h"
#include "history/record_hold.h"
#include "history/record_problem.h"

class QSqlQuery;

class HistoryDatabase {
  public:
    // An empty path keeps no record: every write is dropped and every read is empty.
    // `calls` (the system's own when null) look at and move the file and its journals, and
    // tell what kind of filesystem it lies on; they must outlive the object.
    explicit HistoryDatabase(const QString& path, FileCalls* calls = nullptr);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    const QString& Path() const { return path_; }

    // Opens the file when it is not open yet, making it when `create` (a reader does not).
    // False while the file cannot be used; Problem() then says why, and says nothing when
    // there is no path or no file to read. The file and its journals are opened only when
    // each is a regular file of this user's or missing. The first opening to write marks
    // the games that earlier runs left in play as interrupted. On a filesystem another
    // computer may reach, the file keeps a rollback journal, a file in WAL mode switched
    // once no other program has it open (HeldElsewhere until then).
    bool Open(bool create = true);

    // The row of a game just dealt: it stays in play until WriteGame completes it, and reads
    // back as interrupted if it never is.
    bool WriteGameStart(const GameRow& row);
    // A game's row, replacing an earlier row of the same game; a mistake's row; a pair's.
    // False when the row could not be written now; it is then kept and written with the next
    // write, unless the file refused the row itself.
    bool WriteGame(const GameRow& row);
    bool WriteMistake(const MistakeRow& row);
    bool WritePair(const PairRow& row);
    // Takes back the row of a game that was none: a board given up untouched.
    bool DropGame(const QString& game);
    // Writes the rows kept for a later write, as the next write would. False when some
    // could not be written now.
    bool WriteKeptRows();
    // Rows kept for a later write.
    std::size_t PendingRows() const {
        return pendingGames_.size() + pendingMistakes_.size() + pendingPairs_.size() +
               pendingDrops_.size();
    }

    // Empties the record. False when the file could not be changed.
    bool Clear();

    // In the order they were first written; empty, with Problem() saying why, when the
    // record cannot be read.
    std::vector<GameRow> Games();
    std::vector<MistakeRow> Mistakes();
    std::vector<PairRow> Pairs();

    // The open connection, for the queries of the statistics and of the kinds
    // (history/kind_reads.h); invalid when not open.
    QSqlDatabase Connection() const;

    // Why the latest opening, write or read did not succeed; no fault after one that did.
    const RecordProblem& Problem() const { return problem_; }

    // Where the last damaged file was moved, once; empty afterwards and when none was.
    QString TakeMovedAsidePath();
    // The date in the name of a damaged file moved aside; the current time by default.
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }

  private:
    // Failed: try again later; Refused: the row itself is refused and is dropped.
    enum class Outcome { Written, Failed, Refused, Damaged };
    enum class OpenState { Open, Refused, Damaged };
    struct PendingGame {
        GameRow row;
        bool inPlay;
    };

    bool OpenFile(bool create);
    bool TakeHold(const QString& folder);
    OpenState TryOpen();
    OpenState ChooseJournal(QSqlQuery& query);
    OpenState Classify(const QSqlError& error);
    void CloseConnection();
    bool Prepare(QSqlError& error);
    void MarkInterruptedGames();
    Outcome WriteGameNow(const GameRow& row, bool inPlay);
    Outcome WriteMistakeNow(const MistakeRow& row);
    Outcome WritePairNow(const PairRow& row);
    Outcome DropGameNow(const QString& game);
    Outcome RunAlone(QSqlQuery& query);
    Outcome FlushPending();
    bool MoveDamagedFileAside();
    void KeepGame(const GameRow& row, bool inPlay);
    template <typename WriteNow, typename Keep>
    bool WriteOrKeep(WriteNow writeNow, Keep keep);
    template <typename Row>
    std::vector<Row> ReadRows(const char* select, Row (*rowOf)(const QSqlQuery&));

    QString path_;
    ChosenFileCalls calls_;
    RecordHold hold_{*calls_};  // on a file server, while the file is open to write
    QString connectionName_;
    bool open_ = false;
    bool swept_ = false;        // the games left in play by earlier runs are marked
    bool damagedKept_ = false;  // a damaged file that could not be moved aside: never used
    std::unique_ptr<QSqlQuery> upsertGame_;
    std::unique_ptr<QSqlQuery> updateGame_;
    std::unique_ptr<QSqlQuery> insertMistake_;
    std::unique_ptr<QSqlQuery> insertPair_;
    std::vector<PendingGame> pendingGames_;
    std::vector<MistakeRow> pendingMistakes_;
    std::vector<PairRow> pendingPairs_;
    std::vector<QString> pendingDrops_;
    RecordProblem problem_;
    QString movedAside_;
    std::function<QDateTime()> now_;
};

// Whether an SQLite error code (Qt's native code of an error) says the file is damaged.
bool IsDamageCode(const QString& nativeErrorCode);
