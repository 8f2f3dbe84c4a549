#include "play/session/game_recorder.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

#include "classroom/pupil/class_publisher.h"
#include "core/algebra/expression_kind.h"
#include "core/algebra/expression_numbers.h"
#include "core/algebra/number_text.h"
#include "core/algebra/pick_error.h"
#include "core/platform/login_name.h"
#include "play/session/picked_block.h"

GameRecorder::GameRecorder(const QString& historyPath, GameContext& game)
    : record_(historyPath), game_(game) {
    record_.SetNewsHandler([this] { TellNews(); });
}

// The class folder gets the last game once its rows are in the file; a server that holds
// them longer leaves it to the next run's publish.
GameRecorder::~GameRecorder() {
    onDamage_ = nullptr;
    onNotKept_ = nullptr;
    onClassReach_ = nullptr;
    if (playing_)
        EndGame(stuck_ ? GameEnding::Stuck : GameEnding::Closed);
    if (!classFolder_.isEmpty() && record_.WaitUntilWritten(RecordWorker::kLastWritesWait))
        TellNews();
}

void GameRecorder::GameDealt(const DealChoices& choices, Int32 boardNumber, bool feedbackOn,
                             GameMode mode, const QString& assignment) {
    row_ = GameRow();
    row_.game = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row_.startedAt = QDateTime::currentDateTime();
    row_.level = choices.level;
    row_.form = choices.form;
    row_.boardNumber = boardNumber;
    row_.clearableOnly = choices.clearableOnly;
    row_.feedbackOn = feedbackOn;
    row_.mode = mode;
    row_.assignment = assignment;
    playing_ = true;
    stuck_ = false;
    written_ = false;
    mistakes_ = 0;
    lastPairAt_ = game_.clock.SecondsSinceMidnight();
    record_.WriteGameStart(row_);
    if (classPublish_)
        classPublish_->SetGamesInPlay(GamesInPlay());
}

void GameRecorder::DealReplacesGame() {
    if (playing_)
        EndGame(stuck_ ? GameEnding::Stuck : GameEnding::NewDeal);
}

void GameRecorder::PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                                 PickRefusal reason) {
    if (!playing_)
        return;
    const PickedBlock first = DescribeBlock(board, firstIndex);
    const PickedBlock second = DescribeBlock(board, secondIndex);
    MistakeRow m;
    m.game = row_.game;
    m.move = board.moveCounter;
    m.firstText = first.text;
    m.firstAnswer = first.answer;
    m.secondText = second.text;
    m.secondAnswer = second.answer;
    m.reason = reason;
    m.error = ErrorOfWithdrawnPick(board, firstIndex, secondIndex);
    m.kind = KindOfPick(board, firstIndex, secondIndex);
    m.at = QDateTime::currentDateTime();
    ++mistakes_;
    record_.WriteMistake(m);
}

void GameRecorder::MoveTaken(const Board& board) {
    if (!playing_)
        return;
    Resume();
    ++row_.moves;
    WritePair(board);
}

// The move's undo entry holds both blocks as they stood: the expression is the one of a
// positive tag, and its group's numbers give the kind.
void GameRecorder::WritePair(const Board& board) {
    const Int16 move = static_cast<Int16>(board.moveCounter - 1);
    const BoundedArray<Int16, 0, 5>& entry = board.undoStack[move];
    const int expression = entry[kFirstTagSlot] > 0 ? 0 : 1;
    const Int16 tag = entry[expression == 0 ? kFirstTagSlot : kSecondTagSlot];
    PairRow p;
    p.game = row_.game;
    p.move = move;
    p.expression = ShownText(board.undoTexts[move][expression]);
    p.answer = ShownText(board.undoTexts[move][1 - expression]);
    if (tag > 0 && tag <= kMaxRows)
        p.kind = KindOf(GroupNumbers(board, tag));
    const double now = game_.clock.SecondsSinceMidnight();
    // A pace is told in milliseconds at most; the rest of a double's digits are noise.
    p.seconds = std::round(std::max(0.0, now - lastPairAt_) * 1000) / 1000;
    lastPairAt_ = now;
    p.at = QDateTime::currentDateTime();
    record_.WritePair(p);
}

void GameRecorder::MoveUndone(const Board&) {
    if (!playing_)
        return;
    Resume();
    ++row_.undos;
}

void GameRecorder::BoardRestarted(const Board&) {
    if (!playing_)
        return;
    Resume();
    ++row_.restarts;
}

// A stuck board is written at once, in case the program is ended before anything else
// happens; play that goes on after an undo or a restart writes the row again at its end.
void GameRecorder::GameEnded(const Board& board, GameEnd end) {
    if (!playing_)
        return;
    row_.seconds = board.elapsedSeconds;
    if (end == GameEnd::Stuck) {
        row_.ending = GameEnding::Stuck;
        stuck_ = true;
        WriteRow();
        return;
    }
    row_.ending = GameEnding::Cleared;
    WriteRow();
    playing_ = false;
    NoteEnded();
}

void GameRecorder::Resume() {
    stuck_ = false;
    written_ = false;
}

void GameRecorder::EndGame(GameEnding ending) {
    playing_ = false;
    if (ending == GameEnding::Stuck && written_) {
        NoteEnded();
        return;
    }
    // A board given up untouched was no game: nothing was tried on it, and the row its deal
    // wrote goes again.
    if (row_.moves == 0 && mistakes_ == 0 && ending != GameEnding::Stuck) {
        record_.DropGame(row_.game);
        if (classPublish_)
            classPublish_->SetGamesInPlay(GamesInPlay());
        return;
    }
    row_.ending = ending;
    row_.seconds = ending == GameEnding::Stuck ? game_.board.elapsedSeconds : ClockSeconds();
    WriteRow();
    NoteEnded();
}

// The clock of a game in play counts from the deal; its button may not have ticked yet.
int GameRecorder::ClockSeconds() const {
    return RoundHalfEven(game_.clock.SecondsSinceMidnight() - game_.board.startSeconds);
}

// A row that cannot be written at once is kept by the record and written with the next.
void GameRecorder::WriteRow() {
    record_.WriteGame(row_);
    written_ = true;
}

// The record is opened first, which marks the games an earlier run left in play as
// interrupted: the publisher starts once that is done, and its first publish puts them in.
void GameRecorder::SetClassFolder(const QString& folder) {
    classPublish_.reset();
    classFolder_.clear();
    const QString login = QString::fromLocal8Bit(LoginName().c_str());
    if (record_.Path().isEmpty() || folder.isEmpty() || login.isEmpty() ||
        login.contains(QLatin1Char('/')))
        return;
    classFolder_ = folder;
    record_.Open();
    publishFrom_ = record_.WritesAsked();
}

void GameRecorder::StartPublisher() {
    const QString login = QString::fromLocal8Bit(LoginName().c_str());
    classPublish_ = std::make_unique<ClassPublisher>(record_.Path(), classFolder_, login);
    classPublish_->SetGamesInPlay(GamesInPlay());
    classPublish_->SetReachHandler([this](ClassReach reach) {
        if (onClassReach_)
            onClassReach_(reach);
    });
}

void GameRecorder::SetClassReachHandler(std::function<void(ClassReach)> handler) {
    onClassReach_ = std::move(handler);
}

// A game in play, a stuck one too, stays out of the class folder until it has ended and the
// rows of its end are in the file.
QStringList GameRecorder::GamesInPlay() const {
    QStringList games;
    if (playing_)
        games << row_.game;
    if (!ending_.isEmpty())
        games << ending_;
    return games;
}

// The rows just asked for end the game: the publisher is told once they are in the file.
void GameRecorder::NoteEnded() {
    ending_ = row_.game;
    endingWrittenAt_ = record_.WritesAsked();
}

// Once the rows are written: the publisher starts once the record is open, and publishes
// once a game's end is in the file, or rows the record kept for later, maybe of an ended
// game, went in. Another game holding the file a moment is no fault to tell: its rows
// follow later.
void GameRecorder::TellNews() {
    const RecordWorker::News news = record_.TakeNews();
    if (!classFolder_.isEmpty()) {
        bool ended = news.keptRowsWritten;
        if (!ending_.isEmpty() && news.writtenUpTo >= endingWrittenAt_) {
            ending_.clear();
            ended = true;
        }
        if (!classPublish_ && news.writtenUpTo >= publishFrom_)
            StartPublisher();
        else if (classPublish_ && ended) {
            classPublish_->SetGamesInPlay(GamesInPlay());
            classPublish_->GameEnded();
        }
    }
    for (const QString& movedTo : news.movedAside)
        if (onDamage_)
            onDamage_(movedTo);
    if (news.lasting && !notKeptTold_ && onNotKept_) {
        notKeptTold_ = true;
        onNotKept_(RecordProblemText(news.lasting));
    }
}

bool GameRecorder::WaitUntilPublished(std::chrono::milliseconds wait) {
    if (!record_.WaitUntilWritten(wait))
        return false;
    TellNews();
    return classPublish_ && classPublish_->WaitUntilIdle(static_cast<int>(wait.count()));
}
