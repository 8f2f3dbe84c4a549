// What the statistics window's plugin offers the game: the window over the learning record
// the game hands it, reading the record again into it while it is open, and the class
// folder's line. The plugin knows the game only through the interfaces it is handed here.
#pragma once

#include <QtPlugin>

class LearningRecord;
class RecordWindowKit;
class QString;
class QWidget;

class StatisticsWindowMaker {
  public:
    virtual ~StatisticsWindowMaker() = default;

    // A window of its own over `parent`, on `record`, in the face and look and with the
    // words and the export flow `kit` lends; both outlive the window. The row of `level`
    // and `form` is chosen for the chart when it has games.
    virtual QWidget* MakeWindow(LearningRecord& record, const RecordWindowKit& kit, int level,
                                int form, QWidget* parent) const = 0;
    // Reads the record again into a window MakeWindow made, and shows it.
    virtual void Reload(QWidget& window) const = 0;
    // Shows in such a window the line on the pupil's copy in the class folder (none: empty).
    virtual void ShowClassNote(QWidget& window, const QString& note) const = 0;
};

// The game and the plugin are built together from one tree; the number follows any change
// of the calls above and of LearningRecord's and RecordWindowKit's.
#define MOJI_STATISTICS_WINDOW_MAKER_IID "org.velmora.moji.StatisticsWindowMaker/3"
Q_DECLARE_INTERFACE(StatisticsWindowMaker, MOJI_STATISTICS_WINDOW_MAKER_IID)
