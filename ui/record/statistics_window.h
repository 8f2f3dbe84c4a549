// The learning record at a glance: figures per level and form, and per level for the review
// boards, a chart of the latest clears, the expressions most often paired wrongly, a table
// by kind of expression, and the export and erasing of the record; or, when the record
// cannot be read, why.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "play/record/record_reading.h"

class LearningRecord;
class RecordWindowKit;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // Reads `record`, in the face and look and with the words and the export flow that the
    // game lends in `kit`; both outlive the window. The row of `level` and `form` is chosen
    // for the chart when it has games. A window of its own over `parent`.
    StatisticsWindow(LearningRecord& record, const RecordWindowKit& kit, int level, int form,
                     QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Where "書き出す…" saves the games' file; a file dialog when none is set. An empty
    // answer saves nothing.
    void SetSaveFileChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFile_ = std::move(chooser);
    }

    // The day the table by kind counts from, the player's calendar day unless a test says
    // otherwise; the record is read again.
    void SetToday(std::function<QDate()> today);

    const RecordFigures& Figures() const { return reading_.figures; }
    // Why the record could not be read at the last reading; no fault when it was.
    const RecordProblem& ReadProblem() const { return reading_.problem; }
    // Reads the record again and shows it.
    void Reload();
    // One line on the pupil's copy in the class folder; none when empty.
    void ShowClassNote(const QString& note);

  private:
    void MakeControls();
    QLabel* Heading(const QString& text, double pointSize);
    QString Time(double seconds) const;
    QString FormOf(const CategoryFigures& f) const;
    void ShowFigures();
    void ShowChart(int row);
    void ShowOnView(QChart* chart);
    void ClearClicked();
    void Warn(const QString& text);

    LearningRecord& record_;
    const RecordWindowKit& kit_;
    RecordReading reading_;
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
