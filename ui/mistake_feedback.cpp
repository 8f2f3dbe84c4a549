/*
 * Shows a short line of text above the wall after a withdrawn pick and takes it down again by a
 * timer. PickWithdrawn builds the sentence with Explanation, places the label, shows it and starts
 * the single-shot timer, whose timeout hides it. Place works from the row count kept at the last
 * withdrawn pick, so the label can also be laid out again when the scale changes.
 */
#include "ui/mistake_feedback.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "play/picked_block.h"
#include "ui/client_scale.h"
#include "ui/japanese_font.h"
#include "ui/text_fit.h"
#include "ui/view_scale.h"

namespace {

constexpr double kSideMargin = 8;
constexpr double kLineHeight = 36;  // just above the wall, however much green there is
constexpr double kPointSize = 13.5;
// A line of text needs about 1.4 times its point size in pixels at 96 dpi.
constexpr double kPixelsPerPoint = 96.0 / 72.0 * 1.4;
const QColor kTextColour(255, 255, 0);

}  // namespace

MistakeFeedback::MistakeFeedback(QWidget& clientArea, const ClientScale& scale,
                                 const QRect& stripDesign, const QRect& firstBlockDesign)
    : QObject(&clientArea),
      client_(clientArea),
      scale_(scale),
      stripDesign_(stripDesign),
      firstBlockDesign_(firstBlockDesign) {
    label_ = new QLabel(&client_);
    label_->setObjectName(QStringLiteral("mistakeFeedback"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    // Clicks pass through the text to the client area under it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, kTextColour);
    label_->setPalette(palette);
    label_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("mistakeFeedbackTimer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kFeedbackMilliseconds);
    connect(timer_, &QTimer::timeout, label_, &QLabel::hide);
    // A hidden label needs no following: PickWithdrawn places it anew before showing it.
    connect(&scale_, &ClientScale::Followed, this, [this] {
        if (label_->isVisible())
            Place();
    });
}

// Turning it off takes down a text still showing; turning it on shows nothing until the next
// withdrawn pick.
void MistakeFeedback::SetOn(bool on) {
    on_ = on;
    if (!on) {
        timer_->stop();
        label_->hide();
    }
}

// A text still up would speak of the board before, so it goes without waiting for the timer.
void MistakeFeedback::GameDealt() {
    timer_->stop();
    label_->hide();
}

QString MistakeFeedback::Explanation(const Board& board, Int16 firstIndex, Int16 secondIndex,
                                     PickRefusal reason) {
    // A refusal for position is answered before the blocks are looked at, as their values play no
    // part in it.
    if (reason == PickRefusal::Position)
        return QCoreApplication::translate("MistakeFeedback", "並んでいません");
    PickedBlock a = DescribeBlock(board, firstIndex);
    PickedBlock b = DescribeBlock(board, secondIndex);
    // The texts go into one arg call, so a percent sign in a block's text is not taken for a place
    // marker.
    if (a.expression && b.expression)
        return QCoreApplication::translate("MistakeFeedback", "%1 は %2、%3 は %4 です")
            .arg(a.text, a.answer, b.text, b.answer);
    if (!a.expression && !b.expression)
        return QCoreApplication::translate("MistakeFeedback", "%1 と %2 はどちらも答えです")
            .arg(a.text, b.text);
    // One block is an expression and the other an answer here; the sentence needs the expression
    // first, whichever was picked first.
    if (!a.expression)
        std::swap(a, b);
    return QCoreApplication::translate("MistakeFeedback", "%1 は %2、%3 ではありません")
        .arg(a.text, a.answer, b.text);
}

QString MistakeFeedback::NotRankedNote() {
    return QCoreApplication::translate("MistakeFeedback", "間違いを知らせたので順位には入りません");
}

// Only picks on a dealt board are explained: the numbered blocks before it stand for nothing.
void MistakeFeedback::PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                                    PickRefusal reason) {
    if (!on_ || !HasDealtBoard(board))
        return;
    // Kept for Place, which may run again on a scale change, when no board is at hand.
    rows_ = board.rows;
    label_->setText(Explanation(board, firstIndex, secondIndex, reason));
    Place();
    label_->show();
    label_->raise();
    // Starting a running timer begins its time afresh, so a second withdrawn pick gets the full
    // two seconds.
    timer_->start();
}

// Right above the top row in play, below the strip, on the designed area drawn at the
// client's factor. On the tallest wall the room is small and the text smaller with it.
void MistakeFeedback::Place() {
    const double stripBottom = stripDesign_.top() + stripDesign_.height();
    // The wall grows upward from the first block's row. With that block's top at 400, a height of
    // 40 and 7 rows, the wall's top is 400 - 6 * 40 = 160.
    const double wallTop = firstBlockDesign_.top() - (rows_ - 1) * firstBlockDesign_.height();
    // With the strip ending at 100 and the wall's top at 160, the line takes its full 36; with the
    // wall's top at 120 it takes the 20 left. At least 1 remains even if the wall reaches the
    // strip.
    const double designHeight = std::max(1.0, std::min(wallTop - stripBottom, kLineHeight));
    const QRect design(static_cast<int>(kSideMargin), static_cast<int>(wallTop - designHeight),
                       static_cast<int>(DesignClientSize().width() - 2 * kSideMargin),
                       static_cast<int>(designHeight));
    const QRect place = scale_.Scaled(design);
    const int top = place.top();
    const int left = place.left();
    const int width = place.width();
    const int height = std::max(1, place.height());
    // At factor 1 a height of 36 would allow about 19 points, so 13.5 holds; a height of 20 allows
    // only about 10.7.
    const double points = std::min(kPointSize * scale_.factor(), height / kPixelsPerPoint);
    QFont font = JapaneseFont(std::max(6.0, points));
    font.setBold(true);
    label_->setFont(FittedFont(font, label_->text(), width));
    label_->setGeometry(left, top, width, height);
}
