// The game's clock: the timer that ticks five times a second while a game runs, the time of
// day it reads less every span paused, and the clock button's caption it comes to.
#pragma once

#include <QObject>
#include <QString>

#include "core/board/board.h"
#include "core/board/types.h"
#include "core/platform/time_of_day.h"
#include "core/rules/clock.h"

class QTimer;

// The clock button's caption around a time display: "Time: 0:01:05".
QString ClockCaption(const QString& time);

class SessionClock : public QObject {
    Q_OBJECT

  public:
    // Stands still until a deal sets it running; its ticks write the board's elapsed seconds.
    SessionClock(TimeOfDay& real, Board& board, QObject* parent);

    // The time the rules read for the deal's start and every tick.
    TimeOfDay& GameTime() { return gameTime_; }

    // 0 stops the clock.
    void SetInterval(Int16 milliseconds);
    bool Runs() const;

    bool Paused() const { return gameTime_.Paused(); }
    // The clock is read once more at the moment of the pause, so that the caption shows the
    // second it stands at; it goes on ticking, but the time it reads stands still.
    void Pause();
    void Resume();

    // One tick: the seconds since the deal, and the caption when it shows another second.
    void Tick();

  signals:
    void CaptionChanged(const QString& caption);

  private:
    Board& board_;
    PausableTime gameTime_;
    QTimer* timer_ = nullptr;
    QString caption_;
};
