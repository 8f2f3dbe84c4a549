#include "play/session/session_clock.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/rules/clock.h"
#include "texts/time_text.h"

QString ClockCaption(const QString& time) {
    return QCoreApplication::translate("MainWindow", "Time: %1").arg(time);
}

SessionClock::SessionClock(TimeOfDay& real, Board& board, QObject* parent)
    : QObject(parent), board_(board), gameTime_(real) {
    timer_ = new QTimer(this);
    // The main window's timer as designed; tests find it by its name.
    timer_->setObjectName(QStringLiteral("clockTimer"));
    connect(timer_, &QTimer::timeout, this, &SessionClock::Tick);
}

void SessionClock::SetInterval(Int16 milliseconds) {
    if (milliseconds == 0) {
        timer_->stop();
        return;
    }
    if (!timer_->isActive() || timer_->interval() != milliseconds)
        timer_->start(milliseconds);
}

bool SessionClock::Runs() const {
    return timer_->isActive();
}

void SessionClock::Pause() {
    gameTime_.Pause();
    Tick();
}

void SessionClock::Resume() {
    gameTime_.Resume();
}

// The caption changes once a second but the clock ticks five times, so an unchanged one is
// not told again.
void SessionClock::Tick() {
    ClockTick(board_, gameTime_);
    const QString caption = ClockCaption(TimeText(board_.elapsedSeconds));
    if (caption == caption_)
        return;
    caption_ = caption;
    emit CaptionChanged(caption_);
}
