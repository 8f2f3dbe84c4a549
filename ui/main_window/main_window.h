// The main window: it puts the game screen together from its units over one game session,
// and turns the player's commands into the session's.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "core/board/board.h"
#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "ui/main_window/companion_windows.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/player_settings.h"
#include "ui/main_window/start_choices.h"

class AssignmentWatch;
class BlockWall;
class ButtonStrip;
class ClientScale;
class DocumentPrinter;
class HelpWindow;
class ResultsService;
class ResultsWindow;
class GameRecorder;
class GameSession;
class MistakeFeedback;
class PauseCover;
class QCloseEvent;
class QEvent;
class QSettings;
class ViewMenu;
struct Assignment;
struct ClearedGame;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Loads the window: start-up values, check marks, the 60 numbered blocks. Nothing is
    // dealt and the clock stands still. The random source is seeded by the caller. The
    // choice of clearable boards only is kept in `settings`; without them it starts off and
    // is forgotten at the end, like the choice of mistake explanations. The learning record
    // is kept at historyPath; with none, nothing is recorded.
    MainWindow(RandomSource& random, TimeOfDay& clock, const QString& rankingPath,
               QWidget* parent = nullptr, QSettings* settings = nullptr,
               const QString& historyPath = QString());
    ~MainWindow() override;

    GameSession& Session() const { return *session_; }
    // The board in play, to read; the session alone changes it.
    const Board& board() const;
    BlockWall& Wall() const { return *wall_; }
    // The ranking the results window shows, with the player's own best times of this run.
    ResultsService& Results() const { return companions_->Results(); }

    // Seams for tests: what exit runs (the program's end by default), the clock tick, the
    // help window and the modeless ranking list once made.
    void SetExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }
    void Tick();
    HelpWindow* Help() const { return companions_->Help(); }
    ResultsWindow* RankingList() const { return companions_->RankingList(); }
    GameRecorder& Recorder() const;
    MistakeFeedback& Feedback() const { return *feedback_; }
    // The statistics window once made, and where its plugin lies instead of the program's
    // own folder for it.
    QWidget* Statistics() const { return companions_->Statistics(); }
    void SetStatisticsPluginFolder(const QString& folder) {
        companions_->SetStatisticsPluginFolder(folder);
    }
    // Where the library of the manual's pages lies instead of the program's plugin folder.
    void SetManualFolder(const QString& folder) { companions_->SetManualFolder(folder); }
    // The class folder of --class or the settings, none when empty: the pupil's games are
    // copied into it, and with one a teacher may list, スタート offers the class window; the
    // teacher's assignment in it is watched, and offered in スタート while it is in force.
    void SetClassFolder(const QString& folder);
    // The watch on the teacher's assignment, to set up before SetClassFolder starts it.
    AssignmentWatch& Assignments() const { return *assignments_; }
    // What the windows print through: the game's printing plugin, loaded when something is
    // first printed, unless another printer is handed in, which must outlive the window.
    DocumentPrinter& Printer() const { return companions_->Printer(); }
    void SetPrinter(DocumentPrinter& printer) { companions_->SetPrinter(printer); }

    // The choices this run starts with (from the command line and the system's defaults),
    // set as the menus would set them, but without a deal unless a board is named.
    void ApplyStartChoices(const StartChoices& choices);

    // The factor the client area is drawn at, and the way for a control added to it to
    // follow that factor (ClientScale::Place, ClientScale::FactorChanged).
    ClientScale& Scale() const { return *scale_; }
    ViewMenu& View() const { return *view_; }

  protected:
    // Closing through the frame ends the program, like the exit command.
    void closeEvent(QCloseEvent* event) override;
    // Minimising the window pauses the game; it stays paused when the window comes back.
    void changeEvent(QEvent* event) override;

  private:
    void MakeControls(RandomSource& random, TimeOfDay& clock, const QString& historyPath);
    void Load();
    void MakeViewScale();
    void MakeHelpers(const QString& rankingPath);
    void ConnectCommands();
    void ConnectChoices();
    void ConnectSession();

    void ExitChosen();
    void LevelChosen(int index);
    void FormChosen(int index);
    void DealByNumberChosen();
    void AssignmentChosen(const Assignment& assignment);
    void RankingListChosen();
    void PauseChosen();
    void ExplainMistakesToggled();
    void SetLevelChoice(int index);
    void CheckFormMenu();
    void AnnounceCleared(const ClearedGame& cleared);

    PlayerSettings settings_;
    std::function<void()> exitHandler_;

    GameSession* session_ = nullptr;
    std::unique_ptr<ButtonStrip> strip_;
    BlockWall* wall_ = nullptr;
    MainMenu menu_;
    ClientScale* scale_ = nullptr;
    ViewMenu* view_ = nullptr;
    MistakeFeedback* feedback_ = nullptr;
    PauseCover* cover_ = nullptr;
    AssignmentWatch* assignments_ = nullptr;
    std::unique_ptr<CompanionWindows> companions_;
};
