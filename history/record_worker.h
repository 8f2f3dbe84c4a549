// The learning record kept by a thread of its own, so that no write waits on the game's
// thread however slow the disk or the file server: a write is queued and returns at once; a
// reading, or the record's erasing, runs on that thread after every write asked before it,
// and is waited for a bounded time, which is said when it runs out.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "files/file_calls.h"
#include "history/history_database.h"
#include "history/history_rows.h"
#include "history/record_problem.h"

class RecordWorker : public QObject {
  public:
    // A reading waits this long for the writes before it and for itself.
    static constexpr std::chrono::milliseconds kReadWait{5000};
    // The end of the program gives the writes still queued this long, as the class copy's.
    static constexpr std::chrono::milliseconds kLastWritesWait{3000};

    // What the writes done since the last TakeNews met.
    struct News {
        QStringList movedAside;        // where each damaged file was moved, in order
        RecordProblem lasting;         // the first fault that the next write would meet again
        QStringList changedGames;      // games whose rows reached the file, in order, once each
        bool keptRowsWritten = false;  // rows an earlier write kept went in meanwhile
        // Every write up to this one is in the file, counted as WritesAsked counts them; it
        // stays from one news to the next.
        qint64 writtenUpTo = 0;
    };

    // An empty path keeps no record: every write is dropped and every reading is of an empty
    // record, with no thread. `calls` as for HistoryDatabase; it must outlive the thread.
    explicit RecordWorker(const QString& path, FileCalls* calls = nullptr);
    // Gives the writes still queued kLastWritesWait; a thread held longer by a hanging
    // server is left to the end of the process.
    ~RecordWorker() override;
    RecordWorker(const RecordWorker&) = delete;
    RecordWorker& operator=(const RecordWorker&) = delete;

    const QString& Path() const { return path_; }

    // As HistoryDatabase's, queued: a row that cannot be written then is kept and written
    // with the next write, or tried again shortly when another game held the file.
    void WriteGameStart(const GameRow& row);
    void WriteGame(const GameRow& row);
    void WriteMistake(const MistakeRow& row);
    void WritePair(const PairRow& row);
    void DropGame(const QString& game);
    // Opens the file, queued as a write: the games earlier runs left in play are marked
    // interrupted once it is done.
    void Open();
    // How many writes were asked so far, Open included: a write is in the file once
    // News::writtenUpTo reaches the count that followed it.
    qint64 WritesAsked() const { return writesAsked_; }

    // Runs `job` on the record once every write asked before it is done, and waits for it at
    // most `wait` (much less while an earlier job has not come back in its time). False when
    // the wait ran out: a job not started by then never is, and one under way ends unseen,
    // so `job` must own whatever it writes into.
    bool Run(std::function<void(HistoryDatabase&)> job, std::chrono::milliseconds wait = kReadWait);

    // The value `read` gives of the record, as Run runs it; none when the wait ran out.
    template <typename T>
    std::optional<T> Ask(std::function<T(HistoryDatabase&)> read,
                         std::chrono::milliseconds wait = kReadWait) {
        auto result = std::make_shared<std::optional<T>>();
        if (!Run([result, read = std::move(read)](HistoryDatabase& db) { *result = read(db); },
                 wait))
            return std::nullopt;
        return std::move(*result);
    }

    // Empties the record, the rows queued before and those it kept for a later write with
    // it. Why not when the file could not be changed, or did not answer in time
    // (NotAnswering).
    RecordProblem Erase(std::chrono::milliseconds wait = kReadWait);

    // What the writes met since the last call; taken on this object's thread.
    News TakeNews();
    // Told on this object's thread, through its event loop, when there is news to take.
    void SetNewsHandler(std::function<void()> handler) { onNews_ = std::move(handler); }

    // Waits until every write asked so far is done. False when `wait` went by first.
    bool WaitUntilWritten(std::chrono::milliseconds wait);

    // The problem a reading gives when the record did not answer in time.
    RecordProblem NotAnswering() const;

  private:
    struct Job;
    struct Shared;
    void Start();
    void Queue(QString game, std::function<void(HistoryDatabase&)> write);
    void NewsArrived();

    QString path_;
    FileCalls* calls_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;                     // none before the first write or reading
    std::unique_ptr<HistoryDatabase> none_;  // the reading of a record kept nowhere
    std::function<void()> onNews_;
    qint64 writesAsked_ = 0;
};
