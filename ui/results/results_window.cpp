#include "ui/results/results_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRect>

#include <optional>
#include <utility>

#include "texts/game_words.h"
#include "texts/time_text.h"
#include "ui/look/japanese_font.h"
#include "ui/look/text_fit.h"
#include "ui/look/twips.h"
#include "ui/look/view_scale.h"
#include "ui/look/warning_box.h"
#include "ui/look/window_scale.h"
#include "ui/results/name_validator.h"
#include "ui/wall/board_number_view.h"

namespace {

constexpr int kRowStep = 30;  // pixels between the rows of a list
constexpr double kDefaultPointSize = 9;
constexpr double kRowPointSize = 13.5;  // names_ and times_ of the lists
const QColor kBackground(128, 255, 128);
const QColor kNameBoxBackground(128, 128, 255);

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

struct LabelDesign {
    const char* name;
    QString text;
    QRect geometry;
    double pointSize;  // 0: the window's own font
    bool centred;
};

// Names from the file or the name box are shown as typed, never read as markup.
QLabel* MakeLabel(QWidget* parent, const LabelDesign& design) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setText(design.text);
    label->setGeometry(design.geometry);
    if (design.pointSize > 0)
        label->setFont(JapaneseFont(design.pointSize));
    label->setAlignment((design.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

// Member k of a label array, a copy of member 0 k rows below it.
QLabel* CopyOfMember0(QLabel* member0, int k) {
    QString arrayName = member0->objectName().section(QLatin1Char('_'), 0, 0);
    auto* copy = new QLabel(member0->parentWidget());
    copy->setObjectName(arrayName + QLatin1Char('_') + QString::number(k));
    copy->setTextFormat(member0->textFormat());
    copy->setFont(member0->font());
    copy->setPalette(member0->palette());
    copy->setAlignment(member0->alignment());
    copy->setGeometry(member0->geometry().translated(0, kRowStep * k));
    copy->setVisible(true);
    return copy;
}

QFrame* MakeLine(QWidget* parent, const char* name, int left, int top, int right) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setGeometry(TwipsToPixels(left), TwipsToPixels(top),
                      TwipsToPixels(right) - TwipsToPixels(left) + 1, 1);
    line->setAutoFillBackground(true);
    SetTextColour(line, QPalette::Window, Qt::black);
    return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QString PlaceNumber(int place) {
    return QStringLiteral(" %1").arg(place);
}

}  // namespace

ResultsWindow::ResultsWindow(std::unique_ptr<ShownRanking> shown, QWidget* parent)
    : QDialog(parent), shown_(std::move(shown)) {
    MakeControls();
    Load();
    ShareWithTheClass();
}

// No pupil can wipe the class's ranking; a pupil's name is offered, to change at will.
void ResultsWindow::ShareWithTheClass() {
    if (!shown_->MayClear()) {
        clearButton_->setEnabled(false);
        clearButton_->setToolTip(
            tr("成績一覧を初期化できるのは、成績のファイルの持ち主だけです。"));
    }
    const QString offered = shown_->OfferedName();
    if (!offered.isEmpty()) {
        nameBox_->setText(offered);
        nameBox_->selectAll();
    }
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::MakeControls() {
    setFixedSize(272, 418);
    setFont(JapaneseFont(kDefaultPointSize));
    setAutoFillBackground(true);
    SetTextColour(this, QPalette::Window, kBackground);

    title_ =
        MakeLabel(this, {"title", tr("成績一覧"), TwipsRect(120, 120, 1332, 372), 16.5, false});
    SetTextColour(title_, QPalette::WindowText, QColor(255, 0, 0));
    clearButton_ = MakeButton(this, "clearButton", tr("初期化"), TwipsRect(3240, 120, 732, 372));
    levelLabel_ =
        MakeLabel(this, {"levelLabel", tr("級"), TwipsRect(600, 600, 612, 372), 13.5, true});
    formLabel_ =
        MakeLabel(this, {"formLabel", tr("法"), TwipsRect(1920, 600, 975, 375), 13.5, true});
    boardNumberLabel_ =
        MakeLabel(this, {"boardNumberLabel", QString(), TwipsRect(2940, 690, 1020, 285), 0, false});
    boardNumberLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    places_[0] = MakeLabel(this, {"place_0", tr("１"), TwipsRect(240, 1200, 372, 372), 13.5, true});
    names_[0] =
        MakeLabel(this, {"name_0", tr("名前"), TwipsRect(960, 1200, 1692, 372), 13.5, false});
    times_[0] =
        MakeLabel(this, {"time_0", " 0:00:00 ", TwipsRect(2760, 1200, 1092, 372), 13.5, true});
    upperRule_ = MakeLine(this, "upperRule", 120, 3600, 3960);
    lowerRule_ = MakeLine(this, "lowerRule", 120, 3720, 3960);
    ownBestHeading_ = MakeLabel(
        this, {"ownBestHeading", tr("あなたの記録"), TwipsRect(120, 3840, 1812, 372), 13.5, false});
    SetTextColour(ownBestHeading_, QPalette::WindowText, QColor(0, 0, 255));
    ownPlaces_[0] =
        MakeLabel(this, {"ownPlace_0", tr("１"), TwipsRect(2160, 3840, 372, 372), 13.5, false});
    ownTimes_[0] =
        MakeLabel(this, {"ownTime_0", " 0:00:00", TwipsRect(2760, 3840, 1092, 372), 13.5, true});
    resultHeading_ = MakeLabel(
        this, {"resultHeading", tr("今回の記録"), TwipsRect(240, 4440, 972, 252), 0, false});
    resultTime_ =
        MakeLabel(this, {"resultTime", "0:00:00", TwipsRect(480, 4800, 1092, 372), 13.5, true});
    nameRule_ = MakeLine(this, "nameRule", 120, 5280, 3960);
    namePrompt_ = MakeLabel(this, {"namePrompt", tr("　１番です。名前を入力して下さい。"),
                                   TwipsRect(120, 5400, 3852, 372), 12, false});
    SetTextColour(namePrompt_, QPalette::WindowText, QColor(0, 64, 64));

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    nameBox_->setGeometry(TwipsRect(1560, 5760, 1572, 408));
    nameBox_->setFont(JapaneseFont(13.5));
    SetTextColour(nameBox_, QPalette::Base, kNameBoxBackground);
    nameBox_->installEventFilter(this);
    nameBox_->setValidator(new NameValidator(nameBox_));

    backButton_ = MakeButton(this, "backButton", tr("戻る"), TwipsRect(3240, 5760, 732, 372));
    backButton_->setFont(JapaneseFont(10.5));

    setTabOrder(nameBox_, backButton_);
    setTabOrder(backButton_, clearButton_);
    connect(nameBox_, &QLineEdit::textChanged, this, [this] { NameEdited(); });
    connect(backButton_, &QPushButton::clicked, this, [this] { BackChosen(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { ClearChosen(); });
}

void ResultsWindow::Load() {
    setWindowTitle(tr("結果一覧"));
    ShowTime(resultTime_, shown_->Seconds());
    ShowNameEntry(shown_->ResultPlaced());
    namePrompt_->setText(tr(" %1番です。名前を入力して下さい。").arg(ResultRow() + 1));
    const Int16 level = shown_->Level();
    const Int16 form = shown_->Form();
    if (level >= 1 && level <= 4)
        levelLabel_->setText(LevelText(level));
    if (form >= 0 && form <= 4)
        formLabel_->setText(FormText(form));
    WidenToFit(*levelLabel_);
    WidenToFit(*formLabel_);
    if (shown_->BoardNumber() > 0)
        boardNumberLabel_->setText(BoardNumberText(shown_->BoardNumber()));
    ShowRows();
    if (shown_->ResultPlaced())
        nameBox_->setFocus();
    else
        backButton_->setFocus();
}

// The row of the category that the result took; the first when it took none.
int ResultsWindow::ResultRow() const {
    return shown_->ResultPlaced() ? shown_->ResultPlace() : 0;
}

void ResultsWindow::ShowRows() {
    const bool ranked = shown_->IsRanked();
    places_[0]->setText(PlaceNumber(1));
    for (int k = 1; k <= 4; ++k) {
        places_[k] = CopyOfMember0(places_[0], k);
        places_[k]->setText(PlaceNumber(k + 1));
    }
    for (int k = 0; k <= 4; ++k) {
        if (k > 0) {
            names_[k] = CopyOfMember0(names_[0], k);
            times_[k] = CopyOfMember0(times_[0], k);
        }
        // Outside the ranked levels the rows stay empty: there is no entry to show.
        if (!ranked)
            ShowName(k, QString());
        else if (shown_->ResultPlaced() && k == ResultRow())
            ShowName(k, tr("ここです！"));
        else
            ShowName(k, shown_->NameAt(k));
        if (ranked)
            ShowTime(times_[k], shown_->TimeAt(k));
        else
            times_[k]->clear();
    }
    for (int k = 0; k <= 2; ++k) {
        if (k > 0) {
            ownPlaces_[k] = CopyOfMember0(ownPlaces_[0], k);
            ownPlaces_[k]->setText(PlaceNumber(k + 1));
            ownTimes_[k] = CopyOfMember0(ownTimes_[0], k);
        }
        if (ranked)
            ShowTime(ownTimes_[k], shown_->OwnBestAt(k));
        else
            ownTimes_[k]->clear();
    }
}

// The name typed so far; the placeholder in the row is never saved.
void ResultsWindow::SaveResult() {
    const std::optional<SaveOutcome> outcome = shown_->Save(nameBox_->text());
    if (outcome && *outcome != SaveOutcome::Saved)
        TellNotKept(tr("記録を保存できませんでした。\n%1").arg(Reason(*outcome)));
}

// The player typed a name and believes the result kept: say that it was not, and why. The
// rows stay as typed behind the box.
void ResultsWindow::TellNotKept(const QString& text) {
    ShowWarning(*this, tr("成績一覧"), text);
}

QString ResultsWindow::Reason(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::FileNotWritable:
            return tr("ファイルに書き込めません。");
        case SaveOutcome::FolderNotWritable:
            return tr("フォルダーに書き込めません。");
        case SaveOutcome::DiskFull:
            return tr("ディスクがいっぱいです。");
        case SaveOutcome::Busy:
            return tr("ほかのゲームが保存中です。");
        case SaveOutcome::NotAFile:
            return tr("成績のファイルが普通のファイルではありません。");
        case SaveOutcome::LeftMixed:
            return tr("成績のファイルが一部だけ書き換わったままかもしれません。");
        case SaveOutcome::Saved:
        case SaveOutcome::Failed:
            break;
    }
    return tr("ファイルの書き込みに失敗しました。");
}

// Every way out: a result placed in this showing is saved (once, as the file is released
// by the save), then the file is released.
void ResultsWindow::Leave() {
    SaveResult();
    shown_->Close();
}

void ResultsWindow::ShowNameEntry(bool shown) {
    namePrompt_->setVisible(shown);
    nameBox_->setVisible(shown);
}

// Smaller where it is too long for the prompt's line, like a long name.
void ResultsWindow::ShowNote(const QString& text) {
    SetFittedText(*namePrompt_, text, JapaneseFont(ScaledPointSize(12, scale_)));
    namePrompt_->setVisible(true);
}

void ResultsWindow::ShowTime(QLabel* label, Int16 t) {
    SetFittedText(*label, TimeText(t), RowFont());
}

// A name too wide for its row, ten wide letters, is shown smaller on the row's baseline.
void ResultsWindow::ShowName(int row, const QString& name) {
    SetFittedText(*names_[row], name, RowFont());
}

QFont ResultsWindow::RowFont() const {
    return JapaneseFont(ScaledPointSize(kRowPointSize, scale_));
}

void ResultsWindow::SetScale(double factor) {
    scale_ = factor;
    ScaleWindow(*this, factor);
    RefitRows();
}

// A fitted row scaled is not the largest size that fits at the new factor: the names_ and
// times_ are fitted again from the rows' own size.
void ResultsWindow::RefitRows() {
    for (int k = 0; k <= 4; ++k) {
        SetFittedText(*names_[k], names_[k]->text(), RowFont());
        SetFittedText(*times_[k], times_[k]->text(), RowFont());
    }
    for (int k = 0; k <= 2; ++k)
        SetFittedText(*ownTimes_[k], ownTimes_[k]->text(), RowFont());
    SetFittedText(*resultTime_, resultTime_->text(), RowFont());
}

void ResultsWindow::NameEdited() {
    ShowName(ResultRow(), nameBox_->text());
}

bool ResultsWindow::NameKeyPressed(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // A Return held since the last move repeats into this box: only a fresh press leaves.
    if (!key.isAutoRepeat())
        BackChosen();
    return true;
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_ && event->type() == QEvent::KeyPress)
        return NameKeyPressed(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void ResultsWindow::BackChosen() {
    SaveResult();
    close();
}

void ResultsWindow::ClearChosen() {
    QMessageBox question(QMessageBox::Question, tr("確認"),
                         tr("成績一覧の名前と時間を消去しますか？"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    FitTitle(question);
    if (question.exec() == QMessageBox::Ok) {
        const SaveOutcome outcome = shown_->Clear();
        if (outcome != SaveOutcome::Saved)
            TellNotKept(tr("成績一覧を消去できませんでした。\n%1").arg(Reason(outcome)));
    } else {
        SaveResult();  // Cancel means "do not erase", not "drop the result"
    }
    close();
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    Leave();  // also when closed before it was ever shown
    QDialog::closeEvent(event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        BackChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ResultsWindow::done(int result) {
    Leave();
    QDialog::done(result);
}
