// One game session under the main window: the board, the clock and its pause, undo and redo,
// the record and every command, telling the window what changed and opening no window.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "classroom/assignment/assignment.h"
#include "classroom/pupil/class_reach.h"
#include "core/board/board.h"
#include "core/board/deal_choices.h"
#include "core/board/game_context.h"
#include "core/board/game_observer.h"
#include "core/board/window_ops.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "core/rules/redo.h"
#include "play/review/review_source.h"
#include "play/session/block_looks.h"
#include "play/session/cleared_game.h"
#include "play/session/offers.h"

class GameRecorder;
class LearningRecord;
class RecordReviewSource;
class RecordService;
class SessionClock;

class GameSession : public QObject, private WindowOps {
    Q_OBJECT

  public:
    // Nothing is dealt and the clock stands still; the choices are the start-up ones. The
    // record is kept at historyPath; with none, nothing is recorded.
    GameSession(RandomSource& random, TimeOfDay& clock, const QString& historyPath,
                QObject* parent = nullptr);
    ~GameSession() override;

    // The board in play; only the session's commands change it.
    const Board& board() const { return board_; }
    // The way tests and benchmarks lay a hand-made board: it takes the place of the board in
    // play, as a deal would leave it, and the whole wall is painted from it with the clock
    // running. The game in play goes on with it: its number, review and ranking stay.
    void LayBoard(const Board& board);
    // The operations the rules draw the wall through, for a test that paints a block's look.
    WindowOps& Window() { return *this; }
    GameRecorder& Recorder() { return *recorder_; }
    // The record the recorder writes to, as the windows read, write out and erase it.
    LearningRecord& Record();
    // The record's games also go into the class folder once they end (none: empty).
    void SetClassFolder(const QString& folder);
    // One line on the class folder when the games do not reach it, or someone else put a
    // file at the pupil's name there; empty while nothing is wrong.
    const QString& ClassNote() const { return classNote_; }
    // Told every event of the game after the record.
    void AddObserver(GameObserver& observer) { observers_.Add(observer); }

    // The choices the next deal follows; a level or form that changes says so, and deals
    // nothing itself. A level sets the rows in play at once.
    bool ChooseLevel(Int16 level);
    bool ChooseForm(Int16 form);
    void SetClearableOnly(bool on) { choices_.clearableOnly = on; }
    bool ClearableOnly() const { return choices_.clearableOnly; }
    const DealChoices& Choices() const { return choices_; }
    // The number of the board dealt last, 1..999999; 0 before any deal and for a review
    // board.
    Int32 BoardNumber() const { return boardNumber_; }
    // Why the game in play may not enter the ranking, when it may not: for サーチ, for being
    // a review board or for the explanations. Each deal starts afresh, with a review board
    // or explanations already on as the reason from the start. The practice level is no
    // reason of the game's: the level chosen says it.
    std::optional<UnrankedReason> Unranked() const { return unranked_; }
    // Turned on during a game, the explanations keep that game out of the ranking.
    void SetExplainMistakes(bool on);
    // What 復習 deals from: the record at first; with none, nothing is ever due. The source
    // must outlive the session or be replaced first.
    void SetReviewSource(ReviewSource* source) { reviewSource_ = source; }
    // The board in play was dealt by 復習 (a new deal of any other kind ends that).
    bool ReviewGame() const { return review_; }
    // The id of the teacher's assignment the board in play was dealt for; empty for none.
    const QString& AssignmentId() const { return assignment_; }

    // The commands. Each does nothing while it is not on offer, as its menu item would not
    // be; a press on the wall does nothing while paused or before the first deal.
    void NewGame();  // a board number from the game's random source
    void DealByNumber(Int32 number);
    // A review board from what the source says is due; with nothing due, or a source that
    // cannot tell, nothing is dealt and the game in play goes on.
    void Review();
    // The assignment's board at its level and form, which become the choices in force, and
    // with its choice of clearable boards, which leaves the player's own as it was: a
    // numbered board by its number, ranked as any; a class review board from its seed, not
    // ranked, as a review board is not. The game carries the assignment's id.
    void DealAssignment(const Assignment& assignment);
    void Restart();
    void Undo();
    void Redo();
    // サーチ: the remembered playable pair underlined, and the game kept out of the ranking.
    void Hint();
    void PressBlock(Int16 k);
    void TogglePause();
    void Pause();
    void Resume();
    // The clock's tick, as its timer gives it.
    void Tick();

    Offers Offered() const;
    bool Paused() const;

    // The window has closed the stuck message, or the congratulation and the results window
    // that a cleared game asked for; `placed` tells whether the result took a ranking place.
    void StuckMessageClosed();
    void ResultsClosed(bool placed);

  signals:
    // A block's look, told only when it changes.
    void BlockCaptionChanged(Int16 k, const QString& text);
    void BlockBoldChanged(Int16 k, bool on);
    void BlockItalicChanged(Int16 k, bool on);
    void BlockUnderlineChanged(Int16 k, bool on);
    void BlockShownChanged(Int16 k, bool shown);
    // The expression-form button's caption, in the rules' own words.
    void FormCaptionChanged(const std::u16string& text);
    // After a move the start button takes the focus, unless the window keeps the player on
    // the wall.
    void FocusWanted();
    void ClockCaptionChanged(const QString& caption);
    void OffersChanged(const Offers& offers);
    void PausedChanged(bool paused);
    // A board was dealt, by its number.
    void BoardDealt(Int32 number);
    // A review board was dealt; it has no number.
    void ReviewBoardDealt();
    // The board of a teacher's assignment was dealt, by its number; 0 for a class review.
    void AssignmentDealt(Int32 number);
    // 復習 found nothing due, or could not read what is due, for the reason given: nothing
    // was dealt.
    void NothingToReview();
    void ReviewNotRead(const QString& reason);
    // The end of a game, once the move that brought it is over: the window shows what is
    // asked for and then says so with StuckMessageClosed or ResultsClosed. A cleared game
    // carries its result, for the congratulation and the results window it may ask for.
    void StuckMessageWanted();
    void ClearedMessageWanted(const ClearedGame& cleared);
    // The record's file was damaged and moved aside; a new one has been started.
    void RecordDamaged(const QString& movedTo);
    // The record cannot be kept, for the reason given; told once in the session's life.
    void RecordNotKept(const QString& reason);
    // The class folder's line changed (ClassNote).
    void ClassNoteChanged(const QString& note);
    // Someone else put a file at the pupil's name in the class folder, which the pupil's
    // games go past into the folder all the same; told once in the session's life with the
    // sentence given.
    void ClassNamePlanted(const QString& reason);

  private:
    // WindowOps
    void SetBlockCaption(Int16 k, const std::u16string& text) override;
    void SetBlockBold(Int16 k, bool on) override;
    void SetBlockItalic(Int16 k, bool on) override;
    void SetBlockUnderline(Int16 k, bool on) override;
    void SetBlockVisible(Int16 k, bool visible) override;
    void SetFormButtonCaption(const std::u16string& text) override;
    void FocusStartButton() override;
    void SetTimerInterval(Int16 milliseconds) override;

    void GiveUpGame();
    // The game dealt by `dealt`, for `assignment` when not empty.
    void GameBegins(bool review, const DealChoices& dealt, const QString& assignment = QString());
    void AfterMove(std::optional<GameEnd> end);
    void AnnounceEnd(GameEnd end);
    void EndAnnounced(GameEnd end);
    void TellOffers();
    void ClassReachChanged(ClassReach reach);
    void KeepOutOfRanking(UnrankedReason why);
    ClearedGame Cleared() const;

    RandomSource& random_;
    Board board_;
    SessionClock* clock_ = nullptr;
    GameContext game_;
    RedoList redo_;
    GameObservers observers_;
    BlockLooks looks_;
    std::unique_ptr<GameRecorder> recorder_;
    std::unique_ptr<RecordService> record_;  // over the recorder's record
    std::unique_ptr<RecordReviewSource> recordReview_;
    ReviewSource* reviewSource_ = nullptr;  // the record's, unless a test sets its own
    DealChoices choices_;
    Int32 boardNumber_ = 0;
    bool review_ = false;
    QString assignment_;
    bool explainMistakes_ = false;
    std::optional<UnrankedReason> unranked_;
    // A move asks for the focus before the board check is done with; the request waits
    // until the move and any announcement of its end are over.
    bool moving_ = false;
    bool focusWaits_ = false;
    bool announcing_ = false;
    Offers told_;
    QString classNote_;
    bool classPlantedTold_ = false;
};
