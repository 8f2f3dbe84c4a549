#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "generator/deal/numbered_deal.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "ui/look/client_scale.h"
#include "ui/look/japanese_font.h"
#include "ui/look/view_scale.h"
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

Form1::Form1(Module1& module1, RandomSource& random, TimeOfDay& clock, const QString& rankingPath,
             QWidget* parent, QSettings* settings, const QString& historyPath)
    : QMainWindow(parent),
      module1_(module1),
      settings_(settings),
      exitHandler_([] { QCoreApplication::exit(0); }) {
    MakeControls(random, clock, historyPath);
    Form_Load();
    MakeViewScale();
    MakeHelpers(rankingPath);
    ConnectCommands();
    ConnectChoices();
    ConnectSession();
}

// The session goes first and alone: a game it still records as it ends must not reach
// back into a window half taken down.
Form1::~Form1() {
    disconnect(session_, nullptr, this, nullptr);
    delete session_;
}

Board& Form1::board() {
    return session_->board();
}

const Board& Form1::board() const {
    return session_->board();
}

// The window as designed: client area, button strip, the wall, and menus over the session.
void Form1::MakeControls(RandomSource& random, TimeOfDay& clock, const QString& historyPath) {
    setObjectName(QStringLiteral("Form1"));
    setFont(JapaneseFont(kDefaultPointSize));

    auto* client = new ClientArea(kDarkGreen, this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(ScaledSize(DesignClientSize(), kSmallestFactor));
    setCentralWidget(client);

    strip_ = std::make_unique<ButtonStrip>(*client);
    session_ = new GameSession(module1_, random, clock, historyPath, this);
    wall_ = new BlockWall(*client, *strip_->Command1, *session_);
    menu_ = BuildMainMenu(*menuBar(), JapaneseFont(kSystemPointSize));
    // The client area at its design size below the menu bar, settled before the window is
    // first shown, so that showing it changes no size.
    ensurePolished();
    layout()->activate();
    ResizeForClient(*this, DesignClientSize());
}

void Form1::Form_Load() {
    setWindowTitle(tr("Velmora　文字の式(Orvane)"));
    module1_.personalBest.FillAll(3600);
    SetLevelChoice(1);
    menu_.en[0]->setChecked(true);
    menu_.m2a->setChecked(settings_.ClearableOnly());
    session_->SetClearableOnly(menu_.m2a->isChecked());
    QWidget::setTabOrder(strip_->Command1, strip_->Command3);
    QWidget::setTabOrder(strip_->Command3, strip_->Command4);
    wall_->SetTabOrder(strip_->Command4, strip_->Command5);
    strip_->Command1->setFocus();
}

// The controls as they stand now, at factor 1, are the design the client area scales;
// then the window takes the place and size the player left it at.
void Form1::MakeViewScale() {
    scale_ = new ClientScale(*centralWidget());
    strip_->FollowScale(*scale_);
    wall_->FollowScale(*scale_);
    view_ = new ViewMenu(*this, *scale_, JapaneseFont(kSystemPointSize));
    settings_.RestoreWindowPlace(*this);
}

// The explanations watch the game after the record; the pause cover lies over the wall; the
// windows beside the game open at the client area's factor.
void Form1::MakeHelpers(const QString& rankingPath) {
    feedback_ = new MistakeFeedback(*centralWidget(), *scale_, strip_->Command1->geometry(),
                                    wall_->Block(0)->geometry());
    session_->AddObserver(*feedback_);
    menu_.m5d->setChecked(settings_.ExplainMistakes());
    feedback_->SetOn(menu_.m5d->isChecked());
    session_->SetExplainMistakes(menu_.m5d->isChecked());
    cover_ = new PauseCover(*centralWidget(), *strip_->Command5, wall_->Blocks());
    companions_ = std::make_unique<CompanionWindows>(*this, module1_, rankingPath, *scale_);
    FollowOffers(*this, menu_, *session_);
    // A game that keeps no record has no mistakes to print.
    menu_.m1j->setEnabled(!session_->Recorder().Database().Path().isEmpty());
}

void Form1::ConnectCommands() {
    GameSession* s = session_;
    connect(strip_->Command1, &QPushButton::clicked, s, &GameSession::NewGame);
    connect(strip_->Command3, &QPushButton::clicked, s, &GameSession::Search);
    connect(strip_->Command4, &QPushButton::clicked, this,
            [this] { companions_->ShowRankingList(); });
    connect(strip_->Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(menu_.m1a, &QAction::triggered, s, &GameSession::NewGame);
    connect(menu_.m1e, &QAction::triggered, this, &Form1::m1e_Click);
    connect(menu_.m1h, &QAction::triggered, s, &GameSession::Review);
    connect(menu_.m1b, &QAction::triggered, s, &GameSession::Restart);
    connect(menu_.m1g, &QAction::triggered, this, &Form1::m1g_Click);
    connect(menu_.m1c, &QAction::triggered, this, [this] { companions_->ShowRankingList(); });
    connect(menu_.m1f, &QAction::triggered, this,
            [this] { companions_->ShowStatistics(session_->Recorder().Database()); });
    connect(menu_.m1j, &QAction::triggered, this,
            [this] { companions_->PrintPracticeSheet(session_->Recorder().Database()); });
    connect(menu_.m1d, &QAction::triggered, this, &Form1::Command5_Click);
    connect(menu_.m5a, &QAction::triggered, s, &GameSession::Search);
    connect(menu_.m5b, &QAction::triggered, s, &GameSession::Undo);
    connect(menu_.m5e, &QAction::triggered, this,
            [this] { wall_->RunFromKeys([this] { session_->Redo(); }); });
    connect(menu_.m5c, &QAction::triggered, this, [this] { companions_->ShowHelp(); });
    connect(menu_.m5d, &QAction::triggered, this, &Form1::m5d_Click);
}

void Form1::ConnectChoices() {
    for (int i = 0; i <= 3; ++i)
        connect(menu_.kyu[i], &QAction::triggered, this, [this, i] { kyu_Click(i); });
    for (int i = 0; i <= 4; ++i)
        connect(menu_.en[i], &QAction::triggered, this, [this, i] { en_Click(i); });
    // The choice holds from the next deal on; the game in progress goes on. Only the
    // player's own click is remembered, not this run's choice from the command line.
    connect(menu_.m2a, &QAction::toggled, session_, &GameSession::SetClearableOnly);
    connect(menu_.m2a, &QAction::triggered, this,
            [this](bool on) { settings_.KeepClearableOnly(on); });
}

void Form1::ConnectSession() {
    connect(session_, &GameSession::BoardDealt, this, [this](Int32 number) {
        ShowBoardNumberInTitle(*this, number);
        feedback_->GameDealt();
    });
    connect(session_, &GameSession::ReviewBoardDealt, this, [this] {
        ShowReviewInTitle(*this);
        feedback_->GameDealt();
    });
    connect(session_, &GameSession::FormCaptionChanged, this,
            [this](const std::u16string& text) { strip_->ShowFormCaption(text); });
    connect(session_, &GameSession::ClockCaptionChanged, this,
            [this](const QString& caption) { strip_->ShowClockCaption(caption); });
    connect(session_, &GameSession::PausedChanged, this, [this](bool paused) {
        cover_->SetCovered(paused);
        menu_.m1g->setChecked(paused);
    });
    connect(cover_, &PauseCover::Resume, session_, &GameSession::Resume);
    connect(session_, &GameSession::StuckMessageWanted, this, [this] {
        companions_->AnnounceStuck();
        session_->StuckMessageClosed();
    });
    connect(session_, &GameSession::ResultsWanted, this, &Form1::AnnounceCleared);
    FollowRecordNotices(*this, *session_, *companions_);
}

void Form1::AnnounceCleared(const ClearedGame& cleared) {
    session_->ResultsClosed(companions_->AnnounceCleared(cleared));
}

void Form1::Timer1_Timer() {
    session_->Tick();
}

GameRecorder& Form1::Recorder() const {
    return session_->Recorder();
}

void Form1::SetClassFolder(const QString& folder) {
    session_->SetClassFolder(folder);
    companions_->SetClassFolder(folder, *menu_.m1i);
}

void Form1::ApplyStartChoices(const StartChoices& choices) {
    if (choices.level)
        SetLevelChoice(*choices.level - 1);
    if (choices.expressionForm) {
        session_->ChooseForm(*choices.expressionForm);
        CheckFormMenu();
    }
    if (choices.clearableOnly)
        menu_.m2a->setChecked(*choices.clearableOnly);  // for this run: nothing is written
    if (choices.classRanking)
        companions_->SetRankingUse(RankingUse::Class);
    if (choices.boardNumber)
        session_->DealByNumber(*choices.boardNumber);
}

void Form1::Command5_Click() {
    session_->Resume();
    settings_.RememberWindowPlace(*this);
    exitHandler_();
}

void Form1::kyu_Click(int index) {
    const Int16 previous = module1_.level;
    SetLevelChoice(index);
    if (module1_.level != previous)
        session_->NewGame();
}

void Form1::SetLevelChoice(int index) {
    for (int i = 0; i <= 3; ++i)
        menu_.kyu[i]->setChecked(false);
    const auto level = static_cast<Int16>(index + 1);
    session_->ChooseLevel(level);
    strip_->ShowLevel(level);
    menu_.kyu[index]->setChecked(true);
}

void Form1::en_Click(int index) {
    const bool changed = session_->ChooseForm(static_cast<Int16>(index));
    CheckFormMenu();
    if (changed)
        session_->NewGame();
}

void Form1::CheckFormMenu() {
    for (int i = 0; i <= 4; ++i)
        menu_.en[i]->setChecked(false);
    menu_.en[module1_.expressionForm]->setChecked(true);
}

// Opens on the board in play, or on the first board before any deal.
void Form1::m1e_Click() {
    const Int32 preset = module1_.boardNumber > 0 ? module1_.boardNumber : kFirstBoardNumber;
    if (const std::optional<Int32> number = AskBoardNumber(this, preset))
        session_->DealByNumber(*number);
}

// A checkable item checks itself when chosen; it shows the pause as it now stands.
void Form1::m1g_Click() {
    session_->TogglePause();
    menu_.m1g->setChecked(session_->Paused());
}

// Turned on during a game, the explanations keep that game out of the ranking.
void Form1::m5d_Click() {
    const bool on = menu_.m5d->isChecked();
    settings_.KeepExplainMistakes(on);
    feedback_->SetOn(on);
    session_->SetExplainMistakes(on);
}

void Form1::closeEvent(QCloseEvent* event) {
    Command5_Click();
    event->accept();
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        session_->Pause();
    QMainWindow::changeEvent(event);
}
