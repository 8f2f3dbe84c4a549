// The main window: the game screen with its 60 block buttons, the button strip, the menus
// and the clock. It owns the board and is the window through which the rules draw.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/bounded_array.h"
#include "core/game_context.h"
#include "core/game_observer.h"
#include "core/module1.h"
#include "core/pause.h"
#include "core/random_source.h"
#include "core/redo.h"
#include "core/time_of_day.h"
#include "core/window_ops.h"
#include "ui/main_menu.h"
#include "ui/start_choices.h"

class BlockButton;
class ClientScale;
class Form2;
class Form3;
class GameRecorder;
class MistakeFeedback;
class StatisticsWindow;
class PauseCover;
class QEvent;
class QCloseEvent;
class QPushButton;
class QSettings;
class QTimer;
class ViewMenu;

class Form1 : public QMainWindow, public WindowOps {
    Q_OBJECT

  public:
    // Loads the window: start-up values, check marks, the 60 numbered blocks. Nothing is
    // dealt and the clock stands still. The random source is seeded by the caller. The
    // choice of clearable boards only is kept in `settings`; without them it starts off and
    // is forgotten at the end, like the choice of mistake explanations. The learning record
    // is kept at historyPath; with none, nothing is recorded.
    Form1(Module1& module1, RandomSource& random, TimeOfDay& clock, const QString& rankingPath,
          QWidget* parent = nullptr, QSettings* settings = nullptr,
          const QString& historyPath = QString());
    ~Form1() override;

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    Module1& module1() { return module1_; }

    // Seams for tests: what exit runs (the program's end by default), the clock tick, the
    // help window and the modeless ranking list once made.
    void SetExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }
    void Timer1_Timer();
    Form2* HelpWindow() const { return form2_; }
    Form3* RankingList() const;
    GameRecorder& Recorder() { return *recorder_; }
    MistakeFeedback& Feedback() { return *feedback_; }
    StatisticsWindow* Statistics() const;

    // The choices this run starts with (from the command line and the system's defaults),
    // set as the menus would set them, but without a deal unless a board is named.
    void ApplyStartChoices(const StartChoices& choices);

    // The factor the client area is drawn at, and the way for a control added to it to
    // follow that factor (ClientScale::Place, ClientScale::FactorChanged).
    ClientScale& Scale() const { return *scale_; }
    ViewMenu& View() const { return *view_; }

    // WindowOps
    void ShowBoard() override;
    void SetBlockCaption(Int16 k, const std::u16string& text) override;
    void SetBlockBold(Int16 k, bool on) override;
    void SetBlockItalic(Int16 k, bool on) override;
    void SetBlockUnderline(Int16 k, bool on) override;
    void SetBlockVisible(Int16 k, bool visible) override;
    void SetFormButtonCaption(const std::u16string& text) override;
    void FocusStartButton() override;
    void SetTimerInterval(Int16 milliseconds) override;
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    void OpenResultsModal() override;

  protected:
    // Closing through the frame ends the program, like the exit command.
    void closeEvent(QCloseEvent* event) override;
    // Minimising the window pauses the game; it stays paused when the window comes back.
    void changeEvent(QEvent* event) override;

  private:
    void MakeControls();
    void MakeButtonStrip(QWidget* client);
    void ConnectCommands();
    void Form_Load();
    void MakeBlockButtons();
    void ConnectBlock(BlockButton* block);
    void SetTabOrder();
    void MakeViewScale();

    void suu_MouseDown(Int16 index);
    void suu_KeyDown(Int16 index);
    void suu_ArrowKey(Int16 index, int dCol, int dRow);
    bool BlockShownAt(Int16 k) const;
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void m1_Click();
    void m5_Click();
    void kyu_Click(int index);
    void en_Click(int index);
    void CheckFormMenu();
    void NewGame();
    void m1e_Click();
    void DealByNumber(Int32 number);
    void SetLevelChoice(int index);
    void m2a_Click();
    void ShowRankingList();
    void ShowHelp();
    void WireLearningRecord();
    void ShowStatistics();
    void m5d_Click();
    void MakePauseCover();
    void PressBlock(Int16 index);
    void m1g_Click();
    void m5e_Click();
    bool Paused() const { return gameTime_.Paused(); }
    void PauseGame();
    void ResumeGame();
    void WorkOutOffers();

    Module1& module1_;
    RandomSource& random_;
    TimeOfDay& clock_;
    QString rankingPath_;
    QSettings* settings_;
    Board board_;
    // The time the game's clock reads: the time of day less the spans paused.
    PausableTime gameTime_;
    GameContext game_;
    RedoList redo_;
    std::function<void()> exitHandler_;

    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    BoundedArray<BlockButton*, 0, 59> suu{};
    QTimer* Timer1 = nullptr;
    MainMenu menu_;
    Form2* form2_ = nullptr;
    QPointer<Form3> rankingList_;
    QString historyPath_;
    std::unique_ptr<GameRecorder> recorder_;
    MistakeFeedback* feedback_ = nullptr;
    GameObservers observers_;
    QPointer<StatisticsWindow> statistics_;
    PauseCover* cover_ = nullptr;
    ClientScale* scale_ = nullptr;
    ViewMenu* view_ = nullptr;
    // The block pressed from the keyboard while that press runs, -1 otherwise.
    Int16 keyPressedBlock_ = -1;
};
