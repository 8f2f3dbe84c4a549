#include "ui/wall/mistake_feedback.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "ui/look/client_scale.h"
#include "ui/look/japanese_font.h"
#include "ui/look/text_fit.h"
#include "ui/look/view_scale.h"
#include "ui/wall/block_wall.h"
#include "ui/wall/mistake_explanation.h"

namespace {

constexpr int kSideMargin = 8;
constexpr int kLineHeight = 36;  // just above the wall, however much green there is
const QColor kTextColour(255, 255, 0);
// Darker than the green, so that the band over the strip reads as a note of its own.
const QColor kBandColour(0, 80, 0);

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
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, kTextColour);
    palette.setColor(QPalette::Window, kBandColour);
    label_->setPalette(palette);
    label_->installEventFilter(this);
    label_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("mistakeFeedbackTimer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kFeedbackMilliseconds);
    connect(timer_, &QTimer::timeout, label_, &QLabel::hide);
    connect(&scale_, &ClientScale::Followed, this, [this] {
        if (label_->isVisible())
            Place();
    });
}

void MistakeFeedback::SetOn(bool on) {
    on_ = on;
    if (!on) {
        timer_->stop();
        label_->hide();
    }
}

void MistakeFeedback::GameDealt() {
    timer_->stop();
    label_->hide();
}

QString MistakeFeedback::Explanation(const Board& board, Int16 firstIndex, Int16 secondIndex,
                                     PickRefusal reason) {
    return ExplainWithdrawnPick(board, firstIndex, secondIndex, reason);
}

QString MistakeFeedback::NotRankedNote() {
    return QCoreApplication::translate("MistakeFeedback", "間違いを知らせたので順位には入りません");
}

// Only picks on a dealt board are explained: the numbered blocks before it stand for nothing.
void MistakeFeedback::PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                                    PickRefusal reason) {
    if (!on_ || !HasDealtBoard(board))
        return;
    rows_ = board.rows;
    label_->setText(Explanation(board, firstIndex, secondIndex, reason));
    Place();
    label_->show();
    label_->raise();
    timer_->start();
}

// Right above the top row in play, below the strip, at the size of the block texts. The
// tallest wall leaves too little green there for a line: the text then takes a band of its
// own from the top of the client area down to the wall, over the strip.
void MistakeFeedback::Place() {
    QFont font = JapaneseFont(scale_.PointSize(kBlockPointSize));
    font.setBold(true);
    const int stripBottom = stripDesign_.top() + stripDesign_.height();
    const int wallTop = firstBlockDesign_.top() - (rows_ - 1) * firstBlockDesign_.height();
    const int designHeight = std::max(1, std::min(wallTop - stripBottom, kLineHeight));
    const int designWidth = DesignClientSize().width();
    QRect place = scale_.Scaled(
        QRect(kSideMargin, wallTop - designHeight, designWidth - 2 * kSideMargin, designHeight));
    const bool overStrip = place.height() < QFontMetrics(font).height();
    if (overStrip)
        place = scale_.Scaled(QRect(0, 0, designWidth, wallTop));
    // Over the strip it is read on its own ground, and a click on it is not a press on a
    // button hidden beneath: the click puts it away.
    label_->setAutoFillBackground(overStrip);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents, !overStrip);
    const int room =
        place.width() - (overStrip ? 2 * ScaledPixels(kSideMargin, scale_.factor()) : 0);
    label_->setFont(FittedFont(font, label_->text(), room));
    label_->setGeometry(place);
}

bool MistakeFeedback::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::MouseButtonPress) {
        timer_->stop();
        label_->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
