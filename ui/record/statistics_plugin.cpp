// The plugin that carries the statistics window and its chart, so that the game loads Qt
// Charts only when the window is first opened. It links Qt only: the record, the words, the
// face and the export are the game's, handed in.
#include <QObject>

#include "ui/record/statistics_window.h"
#include "ui/record/statistics_window_maker.h"

class StatisticsPlugin : public QObject, public StatisticsWindowMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MOJI_STATISTICS_WINDOW_MAKER_IID)
    Q_INTERFACES(StatisticsWindowMaker)

  public:
    QWidget* MakeWindow(LearningRecord& record, const RecordWindowKit& kit, int level, int form,
                        QWidget* parent) const override {
        return new StatisticsWindow(record, kit, level, form, parent);
    }

    void Reload(QWidget& window) const override {
        if (auto* statistics = qobject_cast<StatisticsWindow*>(&window))
            statistics->Reload();
    }

    void ShowClassNote(QWidget& window, const QString& note) const override {
        if (auto* statistics = qobject_cast<StatisticsWindow*>(&window))
            statistics->ShowClassNote(note);
    }
};

#include "statistics_plugin.moc"
