// What the statistics window's plugin offers the game: the window over the record the game
// writes to, reading the record again into it while it is open, and the class folder's line.
#pragma once

#include <QtPlugin>

class HistoryDatabase;
class QString;
class QWidget;

class StatisticsWindowMaker {
  public:
    virtual ~StatisticsWindowMaker() = default;

    // A window of its own over `parent`, on the record the game writes to, so that erasing
    // it also drops the rows still waiting to be written; the row of `level` and `form` is
    // chosen for the chart when it has games.
    virtual QWidget* MakeWindow(HistoryDatabase& record, int level, int form,
                                QWidget* parent) const = 0;
    // Reads the record again into a window MakeWindow made, and shows it.
    virtual void Reload(QWidget& window) const = 0;
    // Shows in such a window the line on the pupil's copy in the class folder (none: empty).
    virtual void ShowClassNote(QWidget& window, const QString& note) const = 0;
};

// The game and the plugin are built together from one tree; the number follows any change
// of the calls above.
#define MOJI_STATISTICS_WINDOW_MAKER_IID "org.velmora.moji.StatisticsWindowMaker/2"
Q_DECLARE_INTERFACE(StatisticsWindowMaker, MOJI_STATISTICS_WINDOW_MAKER_IID)
