#include "play/session/game_session.h"

#include "core/board/names.h"
#include "core/board/show_board.h"
#include "core/rules/check_board.h"
#include "core/rules/clock.h"
#include "core/rules/marks.h"
#include "core/rules/pick_block.h"
#include "core/rules/undo_restart.h"
#include "generator/deal/class_review_deal.h"
#include "generator/deal/numbered_deal.h"
#include "generator/deal/review_deal.h"
#include "play/record/record_service.h"
#include "play/review/record_review_source.h"
#include "play/session/game_recorder.h"
#include "play/session/session_clock.h"

GameSession::GameSession(RandomSource& random, TimeOfDay& clock, const QString& historyPath,
                         QObject* parent)
    : QObject(parent),
      random_(random),
      clock_(new SessionClock(clock, board_, this)),
      game_{board_, *this, random_, clock_->GameTime()} {
    recorder_ = std::make_unique<GameRecorder>(historyPath, game_);
    recorder_->SetDamageHandler([this](const QString& movedTo) { emit RecordDamaged(movedTo); });
    recorder_->SetNotKeptHandler([this](const QString& reason) { emit RecordNotKept(reason); });
    record_ = std::make_unique<RecordService>(recorder_->Record());
    recordReview_ = std::make_unique<RecordReviewSource>(recorder_->Record());
    reviewSource_ = recordReview_.get();
    observers_.Add(*recorder_);
    game_.observer = &observers_;
    connect(clock_, &SessionClock::CaptionChanged, this, &GameSession::ClockCaptionChanged);
}

GameSession::~GameSession() = default;

LearningRecord& GameSession::Record() {
    return *record_;
}

void GameSession::SetClassFolder(const QString& folder) {
    recorder_->SetClassReachHandler([this](ClassReach reach) { ClassReachChanged(reach); });
    recorder_->SetClassFolder(folder);
    ClassReachChanged(ClassReach::Unknown);
}

void GameSession::ClassReachChanged(ClassReach reach) {
    const QString note = ClassReachText(reach);
    if (note != classNote_) {
        classNote_ = note;
        record_->SetClassNote(note);
        emit ClassNoteChanged(note);
    }
    if (IsToldOnce(reach) && !classPlantedTold_) {
        classPlantedTold_ = true;
        emit ClassNamePlanted(note);
    }
}

// Every hand-made board is laid here, so that the session stays the only writer of its
// board: the whole wall painted, the rows above those in play too, as after a deal.
void GameSession::LayBoard(const Board& board) {
    board_ = board;
    redo_.Forget();
    for (int k = 0; k < kBlockCount; ++k)
        SetBlockVisible(static_cast<Int16>(k), board_.tagGrid[ColumnOf(k)][RowOf(k)] != EMPTY);
    ShowBoardOn(board_, *this);
    SetTimerInterval(kClockInterval);
    TellOffers();
}

bool GameSession::ChooseLevel(Int16 level) {
    const Int16 previous = choices_.level;
    board_.rows = RowsForLevel(level);
    choices_.level = level;
    return level != previous;
}

bool GameSession::ChooseForm(Int16 form) {
    const Int16 previous = choices_.form;
    choices_.form = form;
    return form != previous;
}

void GameSession::SetExplainMistakes(bool on) {
    explainMistakes_ = on;
    if (!on)
        return;
    KeepOutOfRanking(UnrankedReason::Explanations);
    recorder_->NoteFeedbackOn();
}

// Of several reasons the game keeps the one told: after サーチ the results window says
// nothing, and a review board's note goes before the explanations'.
void GameSession::KeepOutOfRanking(UnrankedReason why) {
    if (!unranked_ || why < *unranked_)
        unranked_ = why;
}

void GameSession::NewGame() {
    DealByNumber(DrawBoardNumber(random_));
}

// Every numbered deal goes through here: a new game, the board of a number asked for, the
// command line's board.
void GameSession::DealByNumber(Int32 number) {
    GiveUpGame();
    DealNumberedBoard(game_, number, choices_);
    boardNumber_ = number;
    GameBegins(false, choices_);
}

// The record is read before anything of the game in play is given up: a message that
// nothing is due leaves that game as it was.
void GameSession::Review() {
    if (!Offered().review)
        return;
    const DueToday due = reviewSource_ != nullptr ? reviewSource_->Due() : DueToday{};
    if (!due.problem.isEmpty()) {
        emit ReviewNotRead(due.problem);
        return;
    }
    if (due.kinds.empty()) {
        emit NothingToReview();
        return;
    }
    GiveUpGame();
    DealReview(game_, due.kinds, choices_);
    boardNumber_ = 0;
    GameBegins(true, choices_);
}

void GameSession::DealAssignment(const Assignment& assignment) {
    GiveUpGame();
    ChooseLevel(assignment.choices.level);
    ChooseForm(assignment.choices.form);
    DealChoices deal = choices_;
    deal.clearableOnly = assignment.choices.clearableOnly;
    const bool numbered = assignment.board == Assignment::Board::Numbered;
    if (numbered)
        DealNumberedBoard(game_, assignment.number, deal);
    else
        DealClassReviewBoard(game_, assignment.seed, assignment.kinds, deal);
    boardNumber_ = numbered ? assignment.number : 0;
    GameBegins(!numbered, deal, assignment.id);
}

// Before a deal: the game given up, if any, is recorded first.
void GameSession::GiveUpGame() {
    // An end the window never answered belongs to the board given up.
    announcing_ = false;
    focusWaits_ = false;
    Resume();
    redo_.Forget();
    recorder_->DealReplacesGame();
}

// A class review board is no review of the pupil's own: it moves none of their kinds on.
void GameSession::GameBegins(bool review, const DealChoices& dealt, const QString& assignment) {
    review_ = review && assignment.isEmpty();
    assignment_ = assignment;
    unranked_.reset();
    if (review)
        KeepOutOfRanking(UnrankedReason::Review);
    if (explainMistakes_)
        KeepOutOfRanking(UnrankedReason::Explanations);
    if (!assignment.isEmpty())
        emit AssignmentDealt(boardNumber_);
    else if (review)
        emit ReviewBoardDealt();
    else
        emit BoardDealt(boardNumber_);
    recorder_->GameDealt(dealt, boardNumber_, explainMistakes_,
                         review_ ? GameMode::Review : GameMode::Normal, assignment);
    TellOffers();
}

void GameSession::Restart() {
    if (!Offered().restart)
        return;
    RestartBoard(game_);
    redo_.Forget();
    TellOffers();
}

// Undo out of a stuck board sets its stopped clock going again, still counting from the
// deal: the time the board stood stuck is part of the game.
void GameSession::Undo() {
    if (!Offered().undo)
        return;
    redo_.TakeBack(game_);
    if (!clock_->Runs() && HasDealtBoard(board_))
        SetTimerInterval(kClockInterval);
    TellOffers();
}

void GameSession::Redo() {
    if (!Offered().redo)
        return;
    moving_ = true;
    AfterMove(redo_.RedoMove(game_));
}

// The expression-form button reaches here whatever the menu shows; without a hint pair
// nothing is shown and the game stays as ranked as it was.
void GameSession::Hint() {
    if (Paused())
        return;
    if (ShowHintPair(game_)) {
        KeepOutOfRanking(UnrankedReason::Hint);
        recorder_->NoteHintUsed();
    }
    TellOffers();
}

// A press that takes a pair is a new move: what undo took back cannot be played again.
// Before the first deal the wall shows only the blocks' numbers: there is no game to play.
void GameSession::PressBlock(Int16 k) {
    if (Paused() || !HasDealtBoard(board_))
        return;
    const Int16 movesBefore = board_.moveCounter;
    moving_ = true;
    const std::optional<GameEnd> end = PickBlock(game_, k);
    if (board_.moveCounter != movesBefore)
        redo_.Forget();
    AfterMove(end);
}

void GameSession::TogglePause() {
    if (Paused())
        Resume();
    else
        Pause();
}

void GameSession::Pause() {
    if (Paused() || !CanPause(board_, clock_->Runs()))
        return;
    clock_->Pause();
    emit PausedChanged(true);
    TellOffers();
}

void GameSession::Resume() {
    if (!Paused())
        return;
    clock_->Resume();
    emit PausedChanged(false);
    TellOffers();
}

void GameSession::Tick() {
    clock_->Tick();
}

// A game paused while the stuck message was open stops its clock under the cover, and can
// still be taken out of the pause.
Offers GameSession::Offered() const {
    const bool paused = Paused();
    Offers o;
    o.restart = CanRestart(board_) && !paused;
    o.pause = paused || CanPause(board_, clock_->Runs());
    o.paused = paused;
    o.hint = CanShowHintPair(board_) && !paused;
    o.undo = CanUndo(board_) && !paused;
    o.redo = redo_.CanRedo() && !paused;
    o.review = !paused;
    return o;
}

bool GameSession::Paused() const {
    return clock_->Paused();
}

void GameSession::StuckMessageClosed() {
    if (!announcing_)
        return;
    // The clock ran on while the player read the message.
    SetTimerInterval(0);
    EndAnnounced(GameEnd::Stuck);
}

void GameSession::ResultsClosed(bool placed) {
    if (!announcing_)
        return;
    recorder_->NoteRankingPlace(placed);
    EndAnnounced(GameEnd::Cleared);
}

// The move is over, and the rules are no longer running, before the end is announced: the
// window may then open its modal windows.
void GameSession::AfterMove(std::optional<GameEnd> end) {
    moving_ = false;
    TellOffers();
    if (end) {
        AnnounceEnd(*end);
        return;
    }
    if (focusWaits_) {
        focusWaits_ = false;
        emit FocusWanted();
    }
}

void GameSession::AnnounceEnd(GameEnd end) {
    announcing_ = true;
    if (end == GameEnd::Stuck) {
        emit StuckMessageWanted();
        return;
    }
    emit ClearedMessageWanted(Cleared());
}

// The game's choices are the ones in force: a level or form chosen deals a new board.
ClearedGame GameSession::Cleared() const {
    ClearedGame cleared;
    cleared.seconds = ResultSeconds(board_);
    cleared.boardNumber = boardNumber_;
    cleared.level = choices_.level;
    cleared.form = choices_.form;
    cleared.unranked = choices_.level == 1 ? UnrankedReason::Practice : unranked_;
    return cleared;
}

void GameSession::EndAnnounced(GameEnd end) {
    announcing_ = false;
    observers_.GameEnded(board_, end);
    TellOffers();
    if (focusWaits_) {
        focusWaits_ = false;
        emit FocusWanted();
    }
}

void GameSession::TellOffers() {
    const Offers now = Offered();
    if (now == told_)
        return;
    told_ = now;
    emit OffersChanged(now);
}

void GameSession::SetBlockCaption(Int16 k, const std::u16string& text) {
    if (looks_.SetCaption(k, text))
        emit BlockCaptionChanged(k, QString::fromStdU16String(text));
}

void GameSession::SetBlockBold(Int16 k, bool on) {
    if (looks_.SetBold(k, on))
        emit BlockBoldChanged(k, on);
}

void GameSession::SetBlockItalic(Int16 k, bool on) {
    if (looks_.SetItalic(k, on))
        emit BlockItalicChanged(k, on);
}

void GameSession::SetBlockUnderline(Int16 k, bool on) {
    if (looks_.SetUnderline(k, on))
        emit BlockUnderlineChanged(k, on);
}

void GameSession::SetBlockVisible(Int16 k, bool visible) {
    if (looks_.SetShown(k, visible))
        emit BlockShownChanged(k, visible);
}

void GameSession::SetFormButtonCaption(const std::u16string& text) {
    emit FormCaptionChanged(text);
}

void GameSession::FocusStartButton() {
    if (moving_ || announcing_) {
        focusWaits_ = true;
        return;
    }
    emit FocusWanted();
}

void GameSession::SetTimerInterval(Int16 milliseconds) {
    clock_->SetInterval(milliseconds);
    TellOffers();
}
