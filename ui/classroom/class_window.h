// The teacher's window on a class folder: a row per pupil with their figures and a cell per
// kind coloured by their right picks, the files skipped and why, the class's most-missed
// expressions and errors, and the race on one numbered board, read again every 5 seconds;
// written out as CSV files and printed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>

#include "play/classroom/class_folder_watch.h"

class DocumentPrinter;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

class ClassWindow : public QWidget {
    Q_OBJECT

  public:
    // The folder is first read once the window shows. Without a printer 印刷… is disabled.
    ClassWindow(const QString& folder, DocumentPrinter* printer, QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Seams: the time "the last 7 days" end at, whose login a file's owner has, and where
    // 書き出す… saves the table (a file dialog by default; empty saves nothing).
    void SetClock(std::function<QDateTime()> now) { watch_->SetClock(std::move(now)); }
    void SetOwnerCheck(OwnerCheck owner) { watch_->SetOwnerCheck(std::move(owner)); }
    void SetSaveFileChooser(std::function<QString(const QString&)> chooser) {
        chooseFile_ = std::move(chooser);
    }

    // What the 5-second timer runs: a new reading, unless one is under way.
    void Tick();
    const ClassReading& Reading() const { return reading_; }
    QTimer& RereadTimer() const { return *timer_; }

  signals:
    // A reading of the whole folder, or of the race on a board chosen, is shown.
    void ReadingShown();
    void RaceShown();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void MakeControls();
    void ConnectControls();
    int RaceBoard() const;
    void ShowReading(const ClassReading& reading);
    void ShowRace(const ClassRace& race);
    void RaceArrived(const ClassRace& race);
    void ReadWantedRace();
    void BoardChosen();
    void ExportClicked();
    void PrintClicked();
    void Warn(const QString& text);

    QString folder_;
    DocumentPrinter* printer_;
    std::function<QString(const QString&)> chooseFile_;
    ClassFolderWatch* watch_ = nullptr;
    QTimer* timer_ = nullptr;
    ClassReading reading_;
    bool boardChosen_ = false;  // the teacher chose the race's board: it is kept
    bool raceWanted_ = false;   // a board chosen whose race is not read yet

    QLabel* problemNote_ = nullptr;
    QTableWidget* pupils_ = nullptr;
    QLabel* skippedHeading_ = nullptr;
    QTableWidget* skipped_ = nullptr;
    QTableWidget* missed_ = nullptr;
    QTableWidget* errors_ = nullptr;
    QSpinBox* board_ = nullptr;
    QTableWidget* race_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
