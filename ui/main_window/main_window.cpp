#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "generator/deal/numbered_deal.h"
#include "play/classroom/assignment_watch.h"
#include "play/record/learning_record.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "ui/look/client_scale.h"
#include "ui/look/japanese_font.h"
#include "ui/look/view_scale.h"
#include "ui/main_window/assignment_offer.h"
#include "ui/main_window/board_number_dialog.h"
#include "ui/main_window/companion_windows.h"
#include "ui/main_window/menu_offers.h"
#include "ui/main_window/record_notices.h"
#include "ui/main_window/view_menu.h"
#include "ui/results/results_window.h"
#include "ui/wall/block_button.h"
#include "ui/wall/block_wall.h"
#include "ui/wall/board_number_view.h"
#include "ui/wall/button_strip.h"
#include "ui/wall/client_area.h"
#include "ui/wall/mistake_feedback.h"
#include "ui/wall/pause_cover.h"

namespace {

const QColor kDarkGreen(0, 128, 0);
constexpr double kDefaultPointSize = 13.5;
// The menus and message boxes are the system's own; they get its usual size.
constexpr double kSystemPointSize = 9;

}  // namespace

MainWindow::MainWindow(RandomSource& random, TimeOfDay& clock, const QString& rankingPath,
                       QWidget* parent, QSettings* settings, const QString& historyPath)
    : QMainWindow(parent), settings_(settings), exitHandler_([] { QCoreApplication::exit(0); }) {
    MakeControls(random, clock, historyPath);
    Load();
    MakeViewScale();
    MakeHelpers(rankingPath);
    ConnectCommands();
    ConnectChoices();
    ConnectSession();
}

// The session goes first and alone: a game it still records as it ends must not reach
// back into a window half taken down.
MainWindow::~MainWindow() {
    disconnect(session_, nullptr, this, nullptr);
    delete session_;
}

const Board& MainWindow::board() const {
    return session_->board();
}

// The window as designed: client area, button strip, the wall, and menus over the session.
void MainWindow::MakeControls(RandomSource& random, TimeOfDay& clock, const QString& historyPath) {
    setObjectName(QStringLiteral("MainWindow"));
    setFont(JapaneseFont(kDefaultPointSize));

    auto* client = new ClientArea(kDarkGreen, this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(ScaledSize(DesignClientSize(), kSmallestFactor));
    setCentralWidget(client);

    strip_ = std::make_unique<ButtonStrip>(*client);
    session_ = new GameSession(random, clock, historyPath, this);
    wall_ = new BlockWall(*client, *strip_->startButton, *session_);
    menu_ = BuildMainMenu(*menuBar(), JapaneseFont(kSystemPointSize));
    // The client area at its design size below the menu bar, settled before the window is
    // first shown, so that showing it changes no size.
    ensurePolished();
    layout()->activate();
    ResizeForClient(*this, DesignClientSize());
}

void MainWindow::Load() {
    setWindowTitle(tr("Velmora　文字の式(Orvane)"));
    SetLevelChoice(1);
    menu_.forms[0]->setChecked(true);
    menu_.clearableOnly->setChecked(settings_.ClearableOnly());
    session_->SetClearableOnly(menu_.clearableOnly->isChecked());
    QWidget::setTabOrder(strip_->startButton, strip_->formButton);
    QWidget::setTabOrder(strip_->formButton, strip_->clockButton);
    wall_->SetTabOrder(strip_->clockButton, strip_->exitButton);
    strip_->startButton->setFocus();
}

// The controls as they stand now, at factor 1, are the design the client area scales;
// then the window takes the place and size the player left it at.
void MainWindow::MakeViewScale() {
    scale_ = new ClientScale(*centralWidget());
    strip_->FollowScale(*scale_);
    wall_->FollowScale(*scale_);
    view_ = new ViewMenu(*this, *scale_, JapaneseFont(kSystemPointSize));
    settings_.RestoreWindowPlace(*this);
}

// The explanations watch the game after the record; the pause cover lies over the wall; the
// windows beside the game open at the client area's factor.
void MainWindow::MakeHelpers(const QString& rankingPath) {
    feedback_ = new MistakeFeedback(*centralWidget(), *scale_, strip_->startButton->geometry(),
                                    wall_->Block(0)->geometry());
    session_->AddObserver(*feedback_);
    menu_.explainMistakes->setChecked(settings_.ExplainMistakes());
    feedback_->SetOn(menu_.explainMistakes->isChecked());
    session_->SetExplainMistakes(menu_.explainMistakes->isChecked());
    cover_ = new PauseCover(*centralWidget(), *strip_->exitButton, wall_->Blocks());
    companions_ = std::make_unique<CompanionWindows>(*this, rankingPath, *scale_);
    FollowOffers(*this, menu_, *session_);
    assignments_ = new AssignmentWatch(this);
    FollowAssignment(*this, *menu_.assignment, *assignments_,
                     [this](const Assignment& a) { AssignmentChosen(a); });
    // A game that keeps no record has no mistakes to print.
    menu_.practiceSheet->setEnabled(session_->Record().Kept());
}

void MainWindow::ConnectCommands() {
    GameSession* s = session_;
    connect(strip_->startButton, &QPushButton::clicked, s, &GameSession::NewGame);
    connect(strip_->formButton, &QPushButton::clicked, s, &GameSession::Hint);
    connect(strip_->clockButton, &QPushButton::clicked, this, &MainWindow::RankingListChosen);
    connect(strip_->exitButton, &QPushButton::clicked, this, &MainWindow::ExitChosen);
    connect(menu_.newGame, &QAction::triggered, s, &GameSession::NewGame);
    connect(menu_.dealByNumber, &QAction::triggered, this, &MainWindow::DealByNumberChosen);
    connect(menu_.review, &QAction::triggered, s, &GameSession::Review);
    connect(menu_.restart, &QAction::triggered, s, &GameSession::Restart);
    connect(menu_.pause, &QAction::triggered, this, &MainWindow::PauseChosen);
    connect(menu_.rankingList, &QAction::triggered, this, &MainWindow::RankingListChosen);
    connect(menu_.learningRecord, &QAction::triggered, this,
            [this] { companions_->ShowStatistics(session_->Record(), session_->Choices()); });
    connect(menu_.practiceSheet, &QAction::triggered, this,
            [this] { companions_->PrintPracticeSheet(session_->Record()); });
    connect(menu_.exit, &QAction::triggered, this, &MainWindow::ExitChosen);
    connect(menu_.hint, &QAction::triggered, s, &GameSession::Hint);
    connect(menu_.undo, &QAction::triggered, s, &GameSession::Undo);
    connect(menu_.redo, &QAction::triggered, this,
            [this] { wall_->RunFromKeys([this] { session_->Redo(); }); });
    connect(menu_.instructions, &QAction::triggered, this, [this] { companions_->ShowHelp(); });
    connect(menu_.manual, &QAction::triggered, this, [this] { companions_->ShowManual(); });
    connect(menu_.explainMistakes, &QAction::triggered, this, &MainWindow::ExplainMistakesToggled);
}

void MainWindow::ConnectChoices() {
    for (int i = 0; i <= 3; ++i)
        connect(menu_.levels[i], &QAction::triggered, this, [this, i] { LevelChosen(i); });
    for (int i = 0; i <= 4; ++i)
        connect(menu_.forms[i], &QAction::triggered, this, [this, i] { FormChosen(i); });
    // The choice holds from the next deal on; the game in progress goes on. Only the
    // player's own click is remembered, not this run's choice from the command line.
    connect(menu_.clearableOnly, &QAction::toggled, session_, &GameSession::SetClearableOnly);
    connect(menu_.clearableOnly, &QAction::triggered, this,
            [this](bool on) { settings_.KeepClearableOnly(on); });
}

void MainWindow::ConnectSession() {
    connect(session_, &GameSession::BoardDealt, this, [this](Int32 number) {
        ShowBoardNumberInTitle(*this, number);
        feedback_->GameDealt();
        companions_->GameDealt();
    });
    connect(session_, &GameSession::ReviewBoardDealt, this, [this] {
        ShowReviewInTitle(*this);
        feedback_->GameDealt();
        companions_->GameDealt();
    });
    connect(session_, &GameSession::AssignmentDealt, this, [this](Int32 number) {
        ShowAssignmentInTitle(*this, number);
        feedback_->GameDealt();
    });
    connect(session_, &GameSession::FormCaptionChanged, this,
            [this](const std::u16string& text) { strip_->ShowFormCaption(text); });
    connect(session_, &GameSession::ClockCaptionChanged, this,
            [this](const QString& caption) { strip_->ShowClockCaption(caption); });
    connect(session_, &GameSession::PausedChanged, this, [this](bool paused) {
        cover_->SetCovered(paused);
        menu_.pause->setChecked(paused);
    });
    connect(cover_, &PauseCover::Resume, session_, &GameSession::Resume);
    connect(session_, &GameSession::StuckMessageWanted, this, [this] {
        companions_->AnnounceStuck();
        session_->StuckMessageClosed();
    });
    connect(session_, &GameSession::ClearedMessageWanted, this, &MainWindow::AnnounceCleared);
    FollowRecordNotices(*this, *session_, *companions_);
}

void MainWindow::AnnounceCleared(const ClearedGame& cleared) {
    session_->ResultsClosed(companions_->AnnounceCleared(cleared));
}

void MainWindow::RankingListChosen() {
    companions_->ShowRankingList(session_->Choices(), session_->BoardNumber());
}

void MainWindow::Tick() {
    session_->Tick();
}

GameRecorder& MainWindow::Recorder() const {
    return session_->Recorder();
}

void MainWindow::SetClassFolder(const QString& folder) {
    session_->SetClassFolder(folder);
    companions_->SetClassFolder(folder, *menu_.classRecord);
    assignments_->Watch(folder);
}

void MainWindow::ApplyStartChoices(const StartChoices& choices) {
    if (choices.level)
        SetLevelChoice(*choices.level - 1);
    if (choices.expressionForm) {
        session_->ChooseForm(*choices.expressionForm);
        CheckFormMenu();
    }
    if (choices.clearableOnly)
        menu_.clearableOnly->setChecked(
            *choices.clearableOnly);  // for this run: nothing is written
    if (choices.classRanking)
        companions_->Results().SetUse(RankingUse::Class);
    if (choices.boardNumber)
        session_->DealByNumber(*choices.boardNumber);
}

void MainWindow::ExitChosen() {
    session_->Resume();
    settings_.RememberWindowPlace(*this);
    exitHandler_();
}

void MainWindow::LevelChosen(int index) {
    const Int16 previous = session_->Choices().level;
    SetLevelChoice(index);
    if (session_->Choices().level != previous)
        session_->NewGame();
}

void MainWindow::SetLevelChoice(int index) {
    for (int i = 0; i <= 3; ++i)
        menu_.levels[i]->setChecked(false);
    const auto level = static_cast<Int16>(index + 1);
    session_->ChooseLevel(level);
    strip_->ShowLevel(level);
    menu_.levels[index]->setChecked(true);
}

void MainWindow::FormChosen(int index) {
    const bool changed = session_->ChooseForm(static_cast<Int16>(index));
    CheckFormMenu();
    if (changed)
        session_->NewGame();
}

void MainWindow::CheckFormMenu() {
    for (int i = 0; i <= 4; ++i)
        menu_.forms[i]->setChecked(false);
    menu_.forms[session_->Choices().form]->setChecked(true);
}

// Opens on the board in play, or on the first board before any deal.
void MainWindow::DealByNumberChosen() {
    const Int32 number = session_->BoardNumber();
    const Int32 preset = number > 0 ? number : kFirstBoardNumber;
    if (const std::optional<Int32> number = AskBoardNumber(this, preset))
        session_->DealByNumber(*number);
}

// The level and form menus follow the assignment's, as though the player had chosen them.
void MainWindow::AssignmentChosen(const Assignment& assignment) {
    session_->DealAssignment(assignment);
    SetLevelChoice(session_->Choices().level - 1);
    CheckFormMenu();
}

// A checkable item checks itself when chosen; it shows the pause as it now stands.
void MainWindow::PauseChosen() {
    session_->TogglePause();
    menu_.pause->setChecked(session_->Paused());
}

// Turned on during a game, the explanations keep that game out of the ranking.
void MainWindow::ExplainMistakesToggled() {
    const bool on = menu_.explainMistakes->isChecked();
    settings_.KeepExplainMistakes(on);
    feedback_->SetOn(on);
    session_->SetExplainMistakes(on);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ExitChosen();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        session_->Pause();
    QMainWindow::changeEvent(event);
}
