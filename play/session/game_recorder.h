// Keeps the learning record of a session's games: each game's row from its deal, completed
// when it ends, and each mistaken pick and each pair taken as it happens, told by the rules
// and by the session. The rows go to the record's own thread, so that a press never waits
// for the disk; what their writing met is told when it is done.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

#include "classroom/pupil/class_reach.h"
#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "core/board/game_observer.h"
#include "history/record/history_rows.h"
#include "history/record/record_worker.h"

class ClassPublisher;

class GameRecorder : public GameObserver {
  public:
    // An empty path records nothing.
    GameRecorder(const QString& historyPath, GameContext& game);
    // A game still in play is recorded as ended by closing the program, and the rows still
    // queued are given a bounded time (RecordWorker::kLastWritesWait); no handler is told of
    // anything those writes meet, since the window may be going down.
    ~GameRecorder() override;

    // A board has just been dealt by the choices given, as board `boardNumber` (0 for none):
    // a new game starts, and its row is written at once, so that a program ended before the
    // game still leaves it. A review board's deal says so, and the deal of a teacher's
    // assignment carries its id.
    void GameDealt(const DealChoices& choices, Int32 boardNumber, bool feedbackOn,
                   GameMode mode = GameMode::Normal, const QString& assignment = QString());
    // Before a new deal: the game in play, if any, ends.
    void DealReplacesGame();
    // The mistake explanations were turned on during the game.
    void NoteFeedbackOn() { row_.feedbackOn = row_.feedbackOn || playing_; }
    // サーチ showed the game a playable pair.
    void NoteHintUsed() { row_.searchUsed = row_.searchUsed || playing_; }
    // The results window decided whether the cleared game won a ranking place.
    void NoteRankingPlace(bool placed) { row_.ranked = placed; }

    // Told on the game's thread once for each damaged file, with where it was moved.
    void SetDamageHandler(std::function<void(const QString& movedTo)> handler) {
        onDamage_ = std::move(handler);
    }
    // Told on the game's thread once in the recorder's life, the first time the record cannot
    // be kept, with why in the player's language.
    void SetNotKeptHandler(std::function<void(const QString& reason)> handler) {
        onNotKept_ = std::move(handler);
    }
    // Every game of the record also goes into the class folder once it has ended and its
    // rows are in the record, put there off the game's thread; what the folder lacks goes
    // once the record is open, so that the games an earlier run left in play go as
    // interrupted. An empty folder, or a record kept nowhere, puts nothing there.
    void SetClassFolder(const QString& folder);
    // Told on the game's thread each time the class folder's reach changes.
    void SetClassReachHandler(std::function<void(ClassReach)> handler);
    // None until the record is open.
    ClassPublisher* ClassPublish() const { return classPublish_.get(); }
    // For tests and benchmarks: waits for the rows asked so far, tells the publisher what
    // they are, and waits for its publishing. False when a wait ran out or nothing publishes.
    bool WaitUntilPublished(std::chrono::milliseconds wait);
    // The record the games are written to, which the statistics window reads and erases.
    RecordWorker& Record() { return record_; }

    // GameObserver
    // The mistake is named by its error and the kind of its expression.
    void PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                       PickRefusal reason) override;
    // Every pair taken is a row, a pair taken again after undo or by redo too, as the game
    // counts its moves; its seconds run from the pair taken before it, also one taken back
    // since, so that a game's pairs add up to its time at its last pair.
    void MoveTaken(const Board& board) override;
    void MoveUndone(const Board& board) override;
    void BoardRestarted(const Board& board) override;
    void GameEnded(const Board& board, GameEnd end) override;

  private:
    void Resume();
    void EndGame(GameEnding ending);
    void WriteRow();
    int ClockSeconds() const;
    void WritePair(const Board& board);
    void TellNews();
    void NoteEnded();
    void StartPublisher();
    QStringList GamesInPlay() const;

    RecordWorker record_;
    GameContext& game_;
    GameRow row_;
    bool playing_ = false;
    bool stuck_ = false;    // the row says stuck; play may still go on after an undo
    bool written_ = false;  // the row as it stands is on its way to the file
    int mistakes_ = 0;
    double lastPairAt_ = 0;  // the game's clock at the deal or the latest pair
    bool notKeptTold_ = false;
    std::function<void(const QString&)> onDamage_;
    std::function<void(const QString&)> onNotKept_;
    std::function<void(ClassReach)> onClassReach_;
    QString classFolder_;         // the folder the publisher is for, started or to start
    qint64 publishFrom_ = 0;      // the write after which the publisher starts
    QString ending_;              // the game that ended while its last rows are on their way
    qint64 endingWrittenAt_ = 0;  // the write that puts them in
    std::unique_ptr<ClassPublisher> classPublish_;
};
