#include "ui/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "core/clock.h"
#include "core/names.h"
#include "core/number_text.h"
#include "core/pick_block.h"
#include "core/search.h"
#include "core/show_board.h"
#include "core/undo_restart.h"
#include "generator/numbered_deal.h"
#include "texts/core_texts.h"
#include "texts/game_words.h"
#include "texts/time_text.h"
#include "ui/block_button.h"
#include "ui/board_number_dialog.h"
#include "ui/board_number_view.h"
#include "ui/client_area.h"
#include "ui/client_scale.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/game_recorder.h"
#include "ui/japanese_font.h"
#include "ui/key_table.h"
#include "ui/mistake_feedback.h"
#include "ui/pause_cover.h"
#include "ui/statistics_window.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/view_menu.h"
#include "ui/view_scale.h"
#include "ui/wall_navigation.h"
#include "ui/warning_box.h"
#include "ui/window_memory.h"
#include "ui/window_placement.h"
#include "ui/window_scale.h"

namespace {

const QColor kDarkGreen(0, 128, 0);
constexpr double kDefaultPointSize = 13.5;
constexpr double kStripPointSize = 14.25;
constexpr double kBlockPointSize = 15.75;
// The menus and message boxes are the system's own; they get its usual size.
constexpr double kSystemPointSize = 9;

QString Text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

QString StartCaption(Int16 level) {
    return QCoreApplication::translate("Form1", "スタート：%1").arg(LevelText(level));
}

// The clock button's caption around a time display, " 0:00:00" before the first deal.
QString ClockCaption(const QString& time) {
    return QCoreApplication::translate("Form1", "Time: %1").arg(time);
}

const QString kClearableOnlyKey = QStringLiteral("deal/clearableOnly");
const QString kFeedbackKey = QStringLiteral("help/explainMistakes");

}  // namespace

Form1::Form1(Module1& module1, RandomSource& random, TimeOfDay& clock, const QString& rankingPath,
             QWidget* parent, QSettings* settings, const QString& historyPath)
    : QMainWindow(parent),
      module1_(module1),
      random_(random),
      clock_(clock),
      rankingPath_(rankingPath),
      settings_(settings),
      gameTime_(clock_),
      game_{board_, module1_, *this, random_, gameTime_},
      exitHandler_([] { QCoreApplication::exit(0); }),
      historyPath_(historyPath) {
    MakeControls();
    ConnectCommands();
    Form_Load();
    MakeViewScale();
    WireLearningRecord();
    MakePauseCover();
    BindKeys(*this, [this] { WorkOutOffers(); });
}

Form1::~Form1() = default;

// The window as designed: client area, button strip, block 0, timer and menus.
void Form1::MakeControls() {
    setObjectName(QStringLiteral("Form1"));
    setFont(JapaneseFont(kDefaultPointSize));

    auto* client = new ClientArea(kDarkGreen, this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(ScaledSize(DesignClientSize(), kSmallestFactor));
    setCentralWidget(client);

    MakeButtonStrip(client);

    suu[0] = new BlockButton(0, JapaneseFont(kBlockPointSize), client);
    suu[0]->setGeometry(TwipsRect(120, 7560, 2190, 480));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    menu_ = BuildMainMenu(*menuBar(), JapaneseFont(kSystemPointSize));
    // The client area at its design size below the menu bar, settled before the window is
    // first shown, so that showing it changes no size.
    ensurePolished();
    layout()->activate();
    ResizeForClient(*this, DesignClientSize());
}

void Form1::MakeButtonStrip(QWidget* client) {
    const QFont stripFont = JapaneseFont(kStripPointSize);
    auto make = [&](const char* name, const QString& caption, const QRect& place) {
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QLatin1String(name));
        button->setFont(stripFont);
        button->setGeometry(place);
        return button;
    };
    Command1 = make("Command1", StartCaption(2), TwipsRect(120, 120, 1935, 495));
    Command3 = make("Command3", tr("式の形"), TwipsRect(2400, 120, 1815, 495));
    Command4 =
        make("Command4", ClockCaption(QStringLiteral(" 0:00:00")), TwipsRect(5160, 120, 2295, 495));
    Command5 = make("Command5", tr("終了"), TwipsRect(7680, 120, 1095, 495));
}

void Form1::ConnectCommands() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    ConnectBlock(suu[0]);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    connect(menu_.m1, &QMenu::aboutToShow, this, &Form1::m1_Click);
    connect(menu_.m5, &QMenu::aboutToShow, this, &Form1::m5_Click);
    connect(menu_.m1a, &QAction::triggered, this, &Form1::NewGame);
    connect(menu_.m1e, &QAction::triggered, this, &Form1::m1e_Click);
    connect(menu_.m1b, &QAction::triggered, this, [this] {
        if (Paused())
            return;
        RestartBoard(game_);
        redo_.Forget();
    });
    connect(menu_.m1g, &QAction::triggered, this, &Form1::m1g_Click);
    connect(menu_.m1c, &QAction::triggered, this, &Form1::ShowRankingList);
    connect(menu_.m1d, &QAction::triggered, this, &Form1::Command5_Click);
    for (int i = 0; i <= 3; ++i)
        connect(menu_.kyu[i], &QAction::triggered, this, [this, i] { kyu_Click(i); });
    connect(menu_.m2a, &QAction::triggered, this, &Form1::m2a_Click);
    for (int i = 0; i <= 4; ++i)
        connect(menu_.en[i], &QAction::triggered, this, [this, i] { en_Click(i); });
    connect(menu_.m5a, &QAction::triggered, this, &Form1::Command3_Click);
    connect(menu_.m5b, &QAction::triggered, this, [this] {
        if (!Paused())
            redo_.UndoMove(game_);
    });
    connect(menu_.m5e, &QAction::triggered, this, &Form1::m5e_Click);
    connect(menu_.m5c, &QAction::triggered, this, &Form1::ShowHelp);
}

void Form1::Form_Load() {
    setWindowTitle(tr("Velmora　文字の式(Orvane)"));
    module1_.personalBest.FillAll(3600);
    module1_.level = 2;
    board_.rows = 7;
    menu_.kyu[1]->setChecked(true);
    menu_.en[0]->setChecked(true);
    if (settings_ != nullptr)
        menu_.m2a->setChecked(settings_->value(kClearableOnlyKey, false).toBool());
    // The random source comes seeded from the program's start.
    suu[0]->SetCaption(Text(NumberText(0)));
    MakeBlockButtons();
    SetTabOrder();
    board_.moveCounter = 1;
    board_.hintSecond = -1;
    Command1->setFocus();
}

// Members 1..59 as copies of block 0, touching each other: row 0 at the bottom.
void Form1::MakeBlockButtons() {
    const QRect first = suu[0]->geometry();
    const QFont font = suu[0]->font();
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= 14; ++r) {
            if (c == 0 && r == 0)
                continue;
            const Int16 k = BlockIndex(c, r);
            auto* block = new BlockButton(k, font, centralWidget());
            block->hide();
            block->setGeometry(first.left() + c * first.width(), first.top() - r * first.height(),
                               first.width(), first.height());
            block->SetShown(true);
            block->SetCaption(Text(NumberText(k)));
            ConnectBlock(block);
            suu[k] = block;
        }
    }
    suu[0]->SetShown(true);
}

void Form1::SetTabOrder() {
    QWidget* previous = Command4;
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Command4);
    for (int k = 0; k <= 59; ++k) {
        setTabOrder(previous, suu[k]);
        previous = suu[k];
    }
    setTabOrder(previous, Command5);
}

// The controls as they stand now, at factor 1, are the design the client area scales;
// then the window takes the place and size the player left it at.
void Form1::MakeViewScale() {
    scale_ = new ClientScale(*centralWidget());
    for (QPushButton* button : {Command1, Command3, Command4, Command5})
        scale_->Place(button, button->geometry(), kStripPointSize);
    for (int k = 0; k <= 59; ++k)
        scale_->Place(suu[k], suu[k]->geometry());
    connect(scale_, &ClientScale::FactorChanged, this, [this](double factor) {
        for (int k = 0; k <= 59; ++k)
            suu[k]->SetScale(factor);
    });
    view_ = new ViewMenu(*this, *scale_, JapaneseFont(kSystemPointSize));
    if (settings_ != nullptr)
        RestoreWindowPlace(*settings_, *this);
}

void Form1::ConnectBlock(BlockButton* block) {
    connect(block, &BlockButton::MouseDown, this, &Form1::suu_MouseDown);
    connect(block, &BlockButton::KeyDown, this, &Form1::suu_KeyDown);
    connect(block, &BlockButton::ArrowKey, this, &Form1::suu_ArrowKey);
}

void Form1::suu_MouseDown(Int16 index) {
    PressBlock(index);
}

// The same press as the mouse's; only where the focus goes after a move differs.
void Form1::suu_KeyDown(Int16 index) {
    keyPressedBlock_ = index;
    PressBlock(index);
    keyPressedBlock_ = -1;
}

void Form1::suu_ArrowKey(Int16 index, int dCol, int dRow) {
    const Int16 next =
        NextBlockInDirection(index, dCol, dRow, [this](Int16 k) { return BlockShownAt(k); });
    if (next != index)
        suu[next]->FocusFromKeyboard();
}

bool Form1::BlockShownAt(Int16 k) const {
    return !suu[k]->isHidden();
}

void Form1::Command1_Click() {
    NewGame();
}

// Every new game, from the start commands and from a changed level or form: a number
// from the game's random source, then the board of that number.
void Form1::NewGame() {
    DealByNumber(DrawBoardNumber(random_));
}

// Opens on the board in play, or on the first board before any deal.
void Form1::m1e_Click() {
    const Int32 preset = module1_.boardNumber > 0 ? module1_.boardNumber : kFirstBoardNumber;
    if (const std::optional<Int32> number = AskBoardNumber(this, preset))
        DealByNumber(*number);
}

// Every deal goes through here: a new game, the board of a number asked for, the
// command line's board. The game given up, if any, is recorded first.
void Form1::DealByNumber(Int32 number) {
    ResumeGame();
    redo_.Forget();
    recorder_->DealReplacesGame();
    DealNumberedBoard(game_, number, menu_.m2a->isChecked());
    ShowBoardNumberInTitle(*this, number);
    feedback_->GameDealt();
    recorder_->GameDealt(menu_.m2a->isChecked(), feedback_->IsOn());
}

void Form1::ApplyStartChoices(const StartChoices& choices) {
    if (choices.level)
        SetLevelChoice(*choices.level - 1);
    if (choices.expressionForm) {
        module1_.expressionForm = *choices.expressionForm;
        CheckFormMenu();
    }
    if (choices.clearableOnly)
        menu_.m2a->setChecked(*choices.clearableOnly);  // for this run: nothing is written
    if (choices.boardNumber)
        DealByNumber(*choices.boardNumber);
}

// The choice holds from the next deal on; the game in progress goes on.
void Form1::m2a_Click() {
    if (settings_ != nullptr)
        settings_->setValue(kClearableOnlyKey, menu_.m2a->isChecked());
}

void Form1::Command3_Click() {
    if (!Paused())
        Search(game_);
}

void Form1::Command4_Click() {
    ShowRankingList();
}

void Form1::Command5_Click() {
    ResumeGame();
    if (settings_ != nullptr)
        RememberWindowPlace(*settings_, *this);
    exitHandler_();
}

void Form1::m1_Click() {
    menu_.m1b->setEnabled(CanRestart(board_) && !Paused());
    // A game paused while the stuck message was open stops its clock under the cover, and
    // can still be taken out of the pause.
    menu_.m1g->setEnabled(Paused() || CanPause(board_, Timer1->isActive()));
    menu_.m1g->setChecked(Paused());
}

void Form1::m5_Click() {
    menu_.m5a->setEnabled(CanSearch(board_) && !Paused());
    menu_.m5b->setEnabled(CanUndo(board_) && !Paused());
    menu_.m5e->setEnabled(redo_.CanRedo() && !Paused());
}

void Form1::kyu_Click(int index) {
    const Int16 previous = module1_.level;
    SetLevelChoice(index);
    if (module1_.level != previous)
        NewGame();
}

void Form1::SetLevelChoice(int index) {
    for (int i = 0; i <= 3; ++i)
        menu_.kyu[i]->setChecked(false);
    const auto level = static_cast<Int16>(index + 1);
    board_.rows = RowsForLevel(level);
    module1_.level = level;
    Command1->setText(StartCaption(level));
    menu_.kyu[index]->setChecked(true);
}

void Form1::en_Click(int index) {
    const Int16 previous = module1_.expressionForm;
    module1_.expressionForm = static_cast<Int16>(index);
    CheckFormMenu();
    if (module1_.expressionForm != previous)
        NewGame();
}

void Form1::CheckFormMenu() {
    for (int i = 0; i <= 4; ++i)
        menu_.en[i]->setChecked(false);
    menu_.en[module1_.expressionForm]->setChecked(true);
}

// The ranking list beside the game: modeless, and only brought to the front when open.
void Form1::ShowRankingList() {
    module1_.resultSeconds = 0;
    if (rankingList_ != nullptr && rankingList_->isVisible()) {
        rankingList_->raise();
        rankingList_->activateWindow();
        return;
    }
    if (rankingList_ != nullptr)
        rankingList_->deleteLater();
    rankingList_ = new Form3(module1_, rankingPath_, this);
    rankingList_->SetScale(scale_->factor());
    rankingList_->setAttribute(Qt::WA_DeleteOnClose);
    rankingList_->show();
}

// Made on the first "説明"; afterwards only shown again, where the player left it.
void Form1::ShowHelp() {
    if (form2_ == nullptr) {
        form2_ = new Form2(this);
        ScaleWindow(*form2_, scale_->factor());
        CentreOver(*form2_, *this);
    } else {
        ScaleWindow(*form2_, scale_->factor());
    }
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

// The record and the mistake explanations watch the game; both are told every event.
void Form1::WireLearningRecord() {
    recorder_ = std::make_unique<GameRecorder>(historyPath_, game_);
    recorder_->SetDamageHandler([this](const QString&) { ShowRecordDamaged(*this); });
    feedback_ = new MistakeFeedback(*centralWidget(), *scale_);
    observers_.Add(*recorder_);
    observers_.Add(*feedback_);
    game_.observer = &observers_;
    if (settings_ != nullptr)
        menu_.m5d->setChecked(settings_->value(kFeedbackKey, false).toBool());
    feedback_->SetOn(menu_.m5d->isChecked());
    connect(menu_.m1f, &QAction::triggered, this, &Form1::ShowStatistics);
    connect(menu_.m5d, &QAction::triggered, this, &Form1::m5d_Click);
}

// Turned on during a game, the explanations keep that game out of the ranking.
void Form1::m5d_Click() {
    const bool on = menu_.m5d->isChecked();
    if (settings_ != nullptr)
        settings_->setValue(kFeedbackKey, on);
    feedback_->SetOn(on);
    if (on)
        recorder_->NoteFeedbackOn();
}

// Beside the game like the ranking list: modeless; when open, brought to the front with the
// games played since.
void Form1::ShowStatistics() {
    if (statistics_ != nullptr && statistics_->isVisible()) {
        statistics_->Reload();
        statistics_->raise();
        statistics_->activateWindow();
        return;
    }
    if (statistics_ != nullptr)
        statistics_->deleteLater();
    statistics_ =
        new StatisticsWindow(recorder_->Database(), module1_.level, module1_.expressionForm, this);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    CentreOver(*statistics_, *this);
    KeepOnScreen(*statistics_);
    statistics_->show();
}

StatisticsWindow* Form1::Statistics() const {
    return statistics_.data();
}

Form3* Form1::RankingList() const {
    return rankingList_.data();
}

// A clock that has run for a hundred hours or more is shown smaller, not cut. The caption
// changes once a second but the clock ticks five times, so an unchanged one is not fitted
// again.
void Form1::Timer1_Timer() {
    ClockTick(board_, gameTime_);
    const QString caption = ClockCaption(TimeText(board_.elapsedSeconds));
    if (caption != Command4->text())
        SetFittedCaption(*Command4, caption, JapaneseFont(scale_->PointSize(kStripPointSize)));
}

void Form1::ShowBoard() {
    ShowBoardOn(board_, *this);
}

void Form1::SetBlockCaption(Int16 k, const std::u16string& text) {
    suu[k]->SetCaption(Text(text));
}

void Form1::SetBlockBold(Int16 k, bool on) {
    suu[k]->SetBold(on);
}

void Form1::SetBlockItalic(Int16 k, bool on) {
    suu[k]->SetItalic(on);
}

void Form1::SetBlockUnderline(Int16 k, bool on) {
    suu[k]->SetUnderline(on);
}

// A block that vanishes with the focus (a move, or a deal of fewer rows) hands it to the
// start button, never along the tab order to 終了; after a move from the keys
// FocusStartButton brings it back to the wall.
void Form1::SetBlockVisible(Int16 k, bool visible) {
    if (!visible && suu[k]->hasFocus())
        Command1->setFocus(Qt::OtherFocusReason);
    suu[k]->SetShown(visible);
}

void Form1::SetFormButtonCaption(const std::u16string& text) {
    Command3->setText(CoreText(text));
}

// After a move made from the keyboard the player stays on the wall, on the block now in
// the cell pressed or the nearest one, so that play goes on without the mouse; once the
// wall is empty, and after a mouse move, the focus goes to the start button.
void Form1::FocusStartButton() {
    if (keyPressedBlock_ >= 0) {
        const Int16 k =
            NearestShownBlock(keyPressedBlock_, [this](Int16 j) { return BlockShownAt(j); });
        if (k >= 0) {
            suu[k]->FocusFromKeyboard();
            return;
        }
    }
    Command1->setFocus(Qt::OtherFocusReason);
}

void Form1::SetTimerInterval(Int16 milliseconds) {
    if (milliseconds == 0) {
        Timer1->stop();
        return;
    }
    if (!Timer1->isActive() || Timer1->interval() != milliseconds)
        Timer1->start(milliseconds);
}

void Form1::ShowMessage(const std::u16string& text, const std::u16string& title) {
    ShowWarning(*this, CoreText(title), CoreText(text));
}

// A ranking list left open from "一覧" gives way to the window of the new result.
void Form1::OpenResultsModal() {
    if (rankingList_ != nullptr) {
        Form3* open = rankingList_.data();
        rankingList_ = nullptr;
        open->close();
    }
    // A game played with the mistakes explained is not ranked, as after Search.
    const bool explained = feedback_->PlayedWithFeedback() && module1_.searchUsed == 0;
    if (explained)
        module1_.searchUsed = 1;
    Form3 dialog(module1_, rankingPath_, this);
    dialog.SetScale(scale_->factor());
    if (explained)
        dialog.ShowNote(MistakeFeedback::NotRankedNote());
    dialog.exec();
    recorder_->NoteRankingPlace(dialog.ResultPlaced());
}

void Form1::closeEvent(QCloseEvent* event) {
    Command5_Click();
    event->accept();
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !Paused() &&
        CanPause(board_, Timer1->isActive()))
        PauseGame();
    QMainWindow::changeEvent(event);
}

void Form1::MakePauseCover() {
    QList<QWidget*> wall;
    for (int k = 0; k <= 59; ++k)
        wall.append(suu[k]);
    cover_ = new PauseCover(*centralWidget(), *Command5, wall);
    connect(cover_, &PauseCover::Resume, this, &Form1::ResumeGame);
}

// The keys reach an item exactly when its menu, opened now, would offer it.
void Form1::WorkOutOffers() {
    m1_Click();
    m5_Click();
}

// A press that takes a pair is a new move: what undo took back cannot be played again.
void Form1::PressBlock(Int16 index) {
    if (Paused())
        return;
    const Int16 movesBefore = board_.moveCounter;
    PickBlock(game_, index);
    if (board_.moveCounter != movesBefore)
        redo_.Forget();
}

void Form1::m1g_Click() {
    if (Paused())
        ResumeGame();
    else if (CanPause(board_, Timer1->isActive()))
        PauseGame();
    menu_.m1g->setChecked(Paused());
}

// The clock is read once more at the moment of the pause, so that it shows the second it
// stands at; it goes on ticking, but the time it reads stands still.
void Form1::PauseGame() {
    gameTime_.Pause();
    Timer1_Timer();
    cover_->Cover();
    menu_.m1g->setChecked(true);
}

void Form1::ResumeGame() {
    if (!Paused())
        return;
    gameTime_.Resume();
    cover_->Uncover();
    menu_.m1g->setChecked(false);
}

// A redo from the keys while the player is on the wall keeps the player there, as a move
// made with the keys does.
void Form1::m5e_Click() {
    if (Paused())
        return;
    auto* onWall = qobject_cast<BlockButton*>(focusWidget());
    keyPressedBlock_ = onWall != nullptr && onWall->ShowsFocusFrame() ? onWall->Index() : -1;
    redo_.RedoMove(game_);
    keyPressedBlock_ = -1;
}
