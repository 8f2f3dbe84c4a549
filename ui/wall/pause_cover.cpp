#include "ui/wall/pause_cover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/wall/block_button.h"
#include "ui/wall/client_area_accessible.h"

namespace {

const QColor kTextColour(255, 255, 255);
constexpr double kTextScale = 2.0;  // the paused text against the strip's caption size

}  // namespace

PauseCover::PauseCover(QWidget& area, QWidget& strip, QList<QWidget*> beneath)
    : QWidget(&area), area_(area), strip_(strip), beneath_(std::move(beneath)) {
    setObjectName(QStringLiteral("pauseCover"));
    setAutoFillBackground(true);  // the area's green, over the blocks
    setProperty(kCoversBeneathProperty, true);

    text_ = new QLabel(QCoreApplication::translate("PauseCover", "一時停止中"), this);
    text_->setObjectName(QStringLiteral("pausedText"));
    text_->setAlignment(Qt::AlignCenter);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, kTextColour);
    text_->setPalette(palette);

    resume_ = new QPushButton(QCoreApplication::translate("PauseCover", "続ける"), this);
    resume_->setObjectName(QStringLiteral("resumeButton"));
    resume_->setAutoDefault(false);
    connect(resume_, &QPushButton::clicked, this, &PauseCover::Resume);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(text_, 0, Qt::AlignHCenter);
    layout->addWidget(resume_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    hide();
    area_.installEventFilter(this);
    strip_.installEventFilter(this);
}

void PauseCover::Cover() {
    if (Covering())
        return;
    SaveFocus();
    FollowArea();
    raise();
    show();
    resume_->setFocus(Qt::OtherFocusReason);
    // After the focus has left the blocks, so that no focus frame is lost on the way.
    SetBeneathEnabled(false);
}

void PauseCover::Uncover() {
    if (!Covering())
        return;
    SetBeneathEnabled(true);
    const bool focusWaitsHere = resume_->hasFocus() || window()->focusWidget() == nullptr;
    hide();
    if (focusWaitsHere)
        RestoreFocus();
    focusBefore_ = nullptr;
}

// The strip's own margin above it is left free below it as well, down to the foot.
void PauseCover::FollowArea() {
    const int top = strip_.geometry().bottom() + 1 + strip_.geometry().top();
    setGeometry(0, top, area_.width(), std::max(0, area_.height() - top));
    QFont textFont = strip_.font();
    textFont.setPointSizeF(strip_.font().pointSizeF() * kTextScale);
    text_->setFont(textFont);
    resume_->setFont(strip_.font());
    // At least the strip's button, with room beside a longer caption (a translation's).
    const int captionRoom =
        resume_->fontMetrics().horizontalAdvance(resume_->text()) + strip_.height();
    resume_->setMinimumSize(std::max(strip_.width(), captionRoom), strip_.height());
    layout()->setSpacing(strip_.height() / 2);
}

// Hidden, the cover has nothing to follow: Cover() lines it up before it shows.
bool PauseCover::eventFilter(QObject* watched, QEvent* event) {
    if (!Covering())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::FontChange) {
        if (watched == &area_ || watched == &strip_)
            FollowArea();
    }
    return QWidget::eventFilter(watched, event);
}

void PauseCover::SetBeneathEnabled(bool on) {
    for (QWidget* w : beneath_)
        w->setEnabled(on);
}

void PauseCover::SaveFocus() {
    focusBefore_ = window()->focusWidget();
    auto* block = qobject_cast<BlockButton*>(focusBefore_.data());
    focusFrameBefore_ = block != nullptr && block->ShowsFocusFrame();
}

void PauseCover::RestoreFocus() {
    QWidget* before = focusBefore_.data();
    if (before == nullptr || !before->isVisible() || !before->isEnabled())
        return;
    auto* block = qobject_cast<BlockButton*>(before);
    if (block != nullptr && focusFrameBefore_)
        block->FocusFromKeyboard();
    else
        before->setFocus(Qt::OtherFocusReason);
}
