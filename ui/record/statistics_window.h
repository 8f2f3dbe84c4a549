// The learning record at a glance: figures per level and form, a chart of the latest clears,
// the expressions most often paired wrongly, a table by kind of expression, and the export
// and erasing of the record; or, when the record cannot be read, why.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "history/history_statistics.h"
#include "play/review/kind_standings.h"

class HistoryDatabase;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // Reads the record at historyPath (none when empty); the row of `level` and `form` is
    // chosen for the chart when it has games. A window of its own over `parent`.
    StatisticsWindow(const QString& historyPath, int level, int form, QWidget* parent = nullptr);
    // The same on the record the game writes to, so that erasing it also drops the rows
    // still waiting to be written.
    StatisticsWindow(HistoryDatabase& record, int level, int form, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Where "書き出す…" saves the games' file; a file dialog by default. An empty answer
    // saves nothing.
    void SetSaveFileChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFile_ = std::move(chooser);
    }

    // The day the table by kind counts from, the player's calendar day unless a test says
    // otherwise; the record is read again.
    void SetToday(std::function<QDate()> today);

    const RecordFigures& Figures() const { return figures_; }
    // Why the record could not be read at the last reading; no fault when it was.
    const RecordProblem& ReadProblem() const { return readProblem_; }
    // Reads the record again and shows it.
    void Reload();
    // One line on the pupil's copy in the class folder; none when empty.
    void ShowClassNote(const QString& note);

  private:
    StatisticsWindow(std::unique_ptr<HistoryDatabase> own, HistoryDatabase* shared, int level,
                     int form, QWidget* parent);
    void MakeControls();
    RecordProblem ReadRecord();
    void ShowFigures();
    void ShowChart(int row);
    void ShowOnView(QChart* chart);
    void ExportClicked();
    bool MayReplace(const QStringList& paths);
    void ClearClicked();
    void Warn(const QString& text);
    QString DefaultChooser(const QString& suggested);

    std::unique_ptr<HistoryDatabase> ownRecord_;  // when made from a path
    HistoryDatabase* db_;
    RecordFigures figures_;
    KindStandings standings_;
    RecordProblem readProblem_;
    int level_;
    int form_;
    std::function<QString(const QString&)> chooseFile_;
    std::function<QDate()> today_;

    QLabel* title_ = nullptr;
    QLabel* emptyNote_ = nullptr;
    QLabel* problemNote_ = nullptr;
    QLabel* classNote_ = nullptr;
    QTableWidget* figuresTable_ = nullptr;
    QLabel* chartHeading_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* wrongTable_ = nullptr;
    QTableWidget* kindTable_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
