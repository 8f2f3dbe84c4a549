/*
 * Shows a fixed-size yellow window that explains the game. The constructor builds the controls,
 * then sets the caption. MakeLabel gives each HelpLabel its place, font, colour and wrapping,
 * which the label reads back when it lays out and paints its own lines. The button and a plain
 * Escape both end in BackChosen, which only hides the window, so its controls remain for the next
 * showing.
 */
#include "ui/help/help_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/help/help_label.h"
#include "ui/look/japanese_font.h"
#include "ui/look/twips.h"

namespace {

const QColor kYellow(255, 255, 0);

// Only marked for translation here; tr() in MakeControls looks it up when the window is built. The
// context must stay the class name that tr() uses, or no translation is found.
const char* const kRulesText = QT_TRANSLATE_NOOP(
    "HelpWindow",
    "　文字の式とその計算結果（答え）のブロックを探し、それぞれクリックして消すゲームです。"
    "ブロックは、同じ列同士、同じ行同士か、斜めに接しているものしか、消すことはできません。");
const char* const kAimText =
    QT_TRANSLATE_NOOP("HelpWindow",
                      "　文字の式の計算が暗算で速くできるようになる「学習ソフト」です。"
                      "自分の力にあったレベルからはじめ上級を目指しましょう。"
                      "また、初級から上級で、サーチを使わず速くクリアすると、名前が残せます。");
const char* const kToolsText = QT_TRANSLATE_NOOP(
    "HelpWindow",
    "　レベルは、「練習」「初級」「中級」「上級」とあります。"
    "式の形は「-3x+2x」「5x+7-3x」「2x×3」「12x÷3」「すべて」を選択できます。"
    "便利な機能として、同じ画面を繰り返す「再開」、消せるブロックを表示させる「サーチ」、"
    "１つ前に消したブロックを元に戻す「１つ前」があります。");

// The tools as the menus name them: a name is read at a glance, never broken across lines.
QStringList ToolNames() {
    // Looked up in the menu's context to match its wording. HelpLabel searches for the exact name,
    // so one worded differently in a help text gets no protection from a line break.
    return {QCoreApplication::translate("MainMenu", "再開"),
            QCoreApplication::translate("MainMenu", "サーチ"),
            QCoreApplication::translate("MainMenu", "１つ前")};
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  double pointSize, const QColor& colour) {
    auto* label = new HelpLabel(text, parent);
    label->KeepWhole(ToolNames());
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(JapaneseFont(pointSize));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    // HelpLabel paints with its foreground role, which is WindowText by default.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    MakeControls();
    Load();
}

void HelpWindow::MakeControls() {
    setObjectName(QStringLiteral("HelpWindow"));
    setFixedSize(TwipsToPixels(4395), TwipsToPixels(5190));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kYellow);
    setPalette(palette);
    setAutoFillBackground(true);

    // Down to the green above the rules: the letters of an English heading that reach
    // below the line (p, y) are not cut at its edge.
    title_ = MakeLabel(this, "title", tr("ゲームの説明"), TwipsRect(960, 120, 2532, 540), 19.5,
                       QColor(0, 0, 255));
    // This box ends at 720 + 1332 = 2052 twips, past the 1920 where the next begins; the labels
    // paint only letters, no background.
    rulesText_ = MakeLabel(this, "rulesText", tr(kRulesText), TwipsRect(360, 720, 3864, 1332), 10.5,
                           Qt::black);
    aimText_ =
        MakeLabel(this, "aimText", tr(kAimText), TwipsRect(360, 1920, 3855, 1095), 10.5, Qt::black);
    toolsText_ = MakeLabel(this, "toolsText", tr(kToolsText), TwipsRect(360, 3120, 3855, 1455),
                           10.5, Qt::black);

    backButton_ = new QPushButton(tr("戻る"), this);
    backButton_->setObjectName(QStringLiteral("backButton"));
    backButton_->setGeometry(TwipsRect(3000, 4680, 1215, 420));
    backButton_->setFont(JapaneseFont(12));
    connect(backButton_, &QPushButton::clicked, this, &HelpWindow::BackChosen);
}

void HelpWindow::Load() {
    setWindowTitle(tr("Velmora　Tarnel"));
}

void HelpWindow::BackChosen() {
    hide();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier goes to the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        BackChosen();
        return;
    }
    QWidget::keyPressEvent(event);
}
