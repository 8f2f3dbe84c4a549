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

#include "ranking/class_ranking.h"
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
constexpr double kRowPointSize = 13.5;  // names and times of the lists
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

Form3::Form3(Module1& module1, const QString& rankingPath, QWidget* parent, RankingUse use)
    : QDialog(parent), module1_(module1), showing_(module1, rankingPath) {
    MakeControls();
    Form_Load();
    if (use == RankingUse::Class)
        ShareWithTheClass(rankingPath);
}

// No pupil can wipe the class's ranking; a pupil's name is offered, to change at will.
void Form3::ShareWithTheClass(const QString& rankingPath) {
    if (!OwnsRankingFile(rankingPath)) {
        Command2->setEnabled(false);
        Command2->setToolTip(tr("成績一覧を初期化できるのは、成績のファイルの持ち主だけです。"));
    }
    if (showing_.ResultPlaced()) {
        Text1->setText(LoginNameAsKept());
        Text1->selectAll();
    }
}

Form3::~Form3() = default;

void Form3::MakeControls() {
    setFixedSize(272, 418);
    setFont(JapaneseFont(kDefaultPointSize));
    setAutoFillBackground(true);
    SetTextColour(this, QPalette::Window, kBackground);

    Label1 =
        MakeLabel(this, {"Label1", tr("成績一覧"), TwipsRect(120, 120, 1332, 372), 16.5, false});
    SetTextColour(Label1, QPalette::WindowText, QColor(255, 0, 0));
    Command2 = MakeButton(this, "Command2", tr("初期化"), TwipsRect(3240, 120, 732, 372));
    kyub = MakeLabel(this, {"kyub", tr("級"), TwipsRect(600, 600, 612, 372), 13.5, true});
    enz0 = MakeLabel(this, {"enz0", tr("法"), TwipsRect(1920, 600, 975, 375), 13.5, true});
    bango = MakeLabel(this, {"bango", QString(), TwipsRect(2940, 690, 1020, 285), 0, false});
    bango->setAlignment(Qt::AlignRight | Qt::AlignTop);
    jyun[0] = MakeLabel(this, {"jyun_0", tr("１"), TwipsRect(240, 1200, 372, 372), 13.5, true});
    namae[0] =
        MakeLabel(this, {"namae_0", tr("名前"), TwipsRect(960, 1200, 1692, 372), 13.5, false});
    jikan[0] =
        MakeLabel(this, {"jikan_0", " 0:00:00 ", TwipsRect(2760, 1200, 1092, 372), 13.5, true});
    Line2 = MakeLine(this, "Line2", 120, 3600, 3960);
    Line1 = MakeLine(this, "Line1", 120, 3720, 3960);
    Label3 = MakeLabel(
        this, {"Label3", tr("あなたの記録"), TwipsRect(120, 3840, 1812, 372), 13.5, false});
    SetTextColour(Label3, QPalette::WindowText, QColor(0, 0, 255));
    jyun1[0] = MakeLabel(this, {"jyun1_0", tr("１"), TwipsRect(2160, 3840, 372, 372), 13.5, false});
    jikan1[0] =
        MakeLabel(this, {"jikan1_0", " 0:00:00", TwipsRect(2760, 3840, 1092, 372), 13.5, true});
    Label2 =
        MakeLabel(this, {"Label2", tr("今回の記録"), TwipsRect(240, 4440, 972, 252), 0, false});
    jikan9 = MakeLabel(this, {"jikan9", "0:00:00", TwipsRect(480, 4800, 1092, 372), 13.5, true});
    Line3 = MakeLine(this, "Line3", 120, 5280, 3960);
    Label6 = MakeLabel(this, {"Label6", tr("　１番です。名前を入力して下さい。"),
                              TwipsRect(120, 5400, 3852, 372), 12, false});
    SetTextColour(Label6, QPalette::WindowText, QColor(0, 64, 64));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(1560, 5760, 1572, 408));
    Text1->setFont(JapaneseFont(13.5));
    SetTextColour(Text1, QPalette::Base, kNameBoxBackground);
    Text1->installEventFilter(this);
    Text1->setValidator(new NameValidator(Text1));

    Command1 = MakeButton(this, "Command1", tr("戻る"), TwipsRect(3240, 5760, 732, 372));
    Command1->setFont(JapaneseFont(10.5));

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form3::Form_Load() {
    setWindowTitle(tr("結果一覧"));
    ShowTime(jikan9, module1_.resultSeconds);
    ShowNameEntry(showing_.ResultPlaced());
    Label6->setText(tr(" %1番です。名前を入力して下さい。").arg(ResultRow() + 1));
    if (module1_.level >= 1 && module1_.level <= 4)
        kyub->setText(LevelText(module1_.level));
    if (module1_.expressionForm >= 0 && module1_.expressionForm <= 4)
        enz0->setText(FormText(module1_.expressionForm));
    WidenToFit(*kyub);
    WidenToFit(*enz0);
    if (module1_.boardNumber > 0)
        bango->setText(BoardNumberText(module1_.boardNumber));
    ShowRows();
    if (showing_.ResultPlaced())
        Text1->setFocus();
    else
        Command1->setFocus();
}

// The row of the category that the result took; the first when it took none.
int Form3::ResultRow() const {
    return showing_.ResultPlaced() ? showing_.ResultEntry() % kRankPlaces : 0;
}

void Form3::ShowRows() {
    const bool ranked = showing_.IsRanked();
    const int category = showing_.CategoryIndex();
    const RankingTable& table = showing_.Table();
    jyun[0]->setText(PlaceNumber(1));
    for (int k = 1; k <= 4; ++k) {
        jyun[k] = CopyOfMember0(jyun[0], k);
        jyun[k]->setText(PlaceNumber(k + 1));
    }
    for (int k = 0; k <= 4; ++k) {
        if (k > 0) {
            namae[k] = CopyOfMember0(namae[0], k);
            jikan[k] = CopyOfMember0(jikan[0], k);
        }
        // Outside the ranked levels the rows stay empty: there is no entry to show.
        if (!ranked)
            ShowName(k, QString());
        else if (showing_.ResultPlaced() && k == ResultRow())
            ShowName(k, tr("ここです！"));
        else
            ShowName(k, table.rankNames[category * kRankPlaces + k]);
        if (ranked)
            ShowTime(jikan[k], table.rankTimes[category * kRankPlaces + k]);
        else
            jikan[k]->clear();
    }
    for (int k = 0; k <= 2; ++k) {
        if (k > 0) {
            jyun1[k] = CopyOfMember0(jyun1[0], k);
            jyun1[k]->setText(PlaceNumber(k + 1));
            jikan1[k] = CopyOfMember0(jikan1[0], k);
        }
        if (ranked)
            ShowTime(jikan1[k], module1_.personalBest[category][k]);
        else
            jikan1[k]->clear();
    }
}

// The name typed so far; the placeholder in the row is never saved.
void Form3::SaveResult() {
    const std::optional<SaveOutcome> outcome = showing_.Save(Text1->text());
    if (outcome && *outcome != SaveOutcome::Saved)
        TellNotKept(tr("記録を保存できませんでした。\n%1").arg(Reason(*outcome)));
}

// The player typed a name and believes the result kept: say that it was not, and why. The
// rows stay as typed behind the box.
void Form3::TellNotKept(const QString& text) {
    ShowWarning(*this, tr("成績一覧"), text);
}

QString Form3::Reason(SaveOutcome outcome) {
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
void Form3::Leave() {
    SaveResult();
    showing_.Close();
}

void Form3::ShowNameEntry(bool shown) {
    Label6->setVisible(shown);
    Text1->setVisible(shown);
}

// Smaller where it is too long for the prompt's line, like a long name.
void Form3::ShowNote(const QString& text) {
    SetFittedText(*Label6, text, JapaneseFont(ScaledPointSize(12, scale_)));
    Label6->setVisible(true);
}

void Form3::ShowTime(QLabel* label, Int16 t) {
    SetFittedText(*label, TimeText(t), RowFont());
}

// A name too wide for its row, ten wide letters, is shown smaller on the row's baseline.
void Form3::ShowName(int row, const QString& name) {
    SetFittedText(*namae[row], name, RowFont());
}

QFont Form3::RowFont() const {
    return JapaneseFont(ScaledPointSize(kRowPointSize, scale_));
}

void Form3::SetScale(double factor) {
    scale_ = factor;
    ScaleWindow(*this, factor);
    RefitRows();
}

// A fitted row scaled is not the largest size that fits at the new factor: the names and
// times are fitted again from the rows' own size.
void Form3::RefitRows() {
    for (int k = 0; k <= 4; ++k) {
        SetFittedText(*namae[k], namae[k]->text(), RowFont());
        SetFittedText(*jikan[k], jikan[k]->text(), RowFont());
    }
    for (int k = 0; k <= 2; ++k)
        SetFittedText(*jikan1[k], jikan1[k]->text(), RowFont());
    SetFittedText(*jikan9, jikan9->text(), RowFont());
}

void Form3::Text1_Change() {
    ShowName(ResultRow(), Text1->text());
}

bool Form3::Text1_KeyPress(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // A Return held since the last move repeats into this box: only a fresh press leaves.
    if (!key.isAutoRepeat())
        Command1_Click();
    return true;
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        return Text1_KeyPress(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void Form3::Command1_Click() {
    SaveResult();
    close();
}

void Form3::Command2_Click() {
    QMessageBox question(QMessageBox::Question, tr("確認"),
                         tr("成績一覧の名前と時間を消去しますか？"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    FitTitle(question);
    if (question.exec() == QMessageBox::Ok) {
        const SaveOutcome outcome = showing_.Clear();
        if (outcome != SaveOutcome::Saved)
            TellNotKept(tr("成績一覧を消去できませんでした。\n%1").arg(Reason(outcome)));
    } else {
        SaveResult();  // Cancel means "do not erase", not "drop the result"
    }
    close();
}

void Form3::closeEvent(QCloseEvent* event) {
    Leave();  // also when closed before it was ever shown
    QDialog::closeEvent(event);
}

void Form3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form3::done(int result) {
    Leave();
    QDialog::done(result);
}
