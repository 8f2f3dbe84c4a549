// The teacher's window on a class folder, or on the folders of a year group: a row per pupil
// with their figures and a cell per kind coloured by their right picks, the files left out
// and why, the class's most-missed expressions and errors, and the race on one numbered
// board; with several folders a column for the class and a choice of one class or all. The
// teacher sets an assignment for the classes chosen, or takes it back, and follows who has
// started and cleared it. The folders are read again every 5 seconds, only what changed; the
// figures written out as CSV files and printed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "play/classroom/class_folder_watch.h"
#include "ui/export/export_folder.h"

class ClassAssignmentView;
class DocumentPrinter;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;

class ClassWindow : public QWidget {
    Q_OBJECT

  public:
    // The folders are first read once the window shows. Without a printer 印刷… is disabled.
    ClassWindow(const QStringList& folders, DocumentPrinter* printer, QWidget* parent = nullptr);
    ClassWindow(const QString& folder, DocumentPrinter* printer, QWidget* parent = nullptr)
        : ClassWindow(QStringList{folder}, printer, parent) {}
    ~ClassWindow() override;

    // Seams: the time "the last 7 days" end at, whose login a file's owner has, a user's
    // login, and where 書き出す… saves the table (a file dialog by default; empty saves
    // nothing).
    void SetClock(std::function<QDateTime()> now) { watch_->SetClock(std::move(now)); }
    void SetOwnerCheck(OwnerCheck owner) { watch_->SetOwnerCheck(std::move(owner)); }
    void SetOwnerName(OwnerName name) { watch_->SetOwnerName(std::move(name)); }
    void SetSaveFileChooser(std::function<QString(const QString&)> chooser) {
        chooseFile_ = std::move(chooser);
    }
    // What 課題を出す… asks the teacher, given the class's commonest kinds and the race's
    // board: the dialog by default; none sets nothing.
    using AssignmentAsker =
        std::function<std::optional<Assignment>(const std::vector<DueKind>&, int board)>;
    void SetAssignmentAsker(AssignmentAsker asker) { askAssignment_ = std::move(asker); }
    // 書き出す… opens in a folder of the window's own unless it shares the game's.
    void ShareExportFolder(ExportFolder& folder) { exportFolder_ = &folder; }

    // What the 5-second timer runs: a new reading, unless one is under way.
    void Tick();
    // What the window shows: the class chosen, or every class.
    const ClassReading& Reading() const { return shown_; }
    // Whether a reading of every file has ended since the window opened.
    bool Read() const { return everRead_; }
    QTimer& RereadTimer() const { return *timer_; }

  signals:
    // A reading of the folders, or a part of one while the rest arrives, is shown; the race
    // on a board chosen is shown.
    void ReadingShown();
    void RaceShown();
    // 課題を出す… or 課題を取り消す has written the folders, or failed to; they are being
    // read again.
    void AssignmentWrittenOut();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void MakeControls();
    QLayout* MakeLowerPart();
    QLayout* MakeButtons();
    void ConnectControls();
    int RaceBoard() const;
    void ReadingArrived(const ClassReading& reading);
    void ShowChosen();
    void ShowNotes();
    void ShowRace();
    void BoardChosen();
    QString NotYet() const;
    void ExportClicked();
    void PrintClicked();
    QStringList ChosenFolders() const;
    void SetAssignmentClicked();
    void WithdrawAssignmentClicked();
    void WriteAssignment(std::function<QStringList()> write);
    void AssignmentWritten(const QStringList& failed);
    void Warn(const QString& text);

    QStringList folders_;
    DocumentPrinter* printer_;
    std::function<QString(const QString&)> chooseFile_;
    AssignmentAsker askAssignment_;
    ExportFolder ownExportFolder_;
    ExportFolder* exportFolder_ = &ownExportFolder_;
    ClassFolderWatch* watch_ = nullptr;
    QTimer* timer_ = nullptr;
    ClassReading all_;    // every class, as the latest reading brought it
    ClassReading shown_;  // the class chosen, with the race on the board shown
    bool everRead_ = false;
    bool boardChosen_ = false;      // the teacher chose the race's board: it is kept
    bool assignmentShown_ = false;  // the page of an assignment in force was shown once

    QLabel* problemNote_ = nullptr;
    QLabel* readingNote_ = nullptr;
    QLabel* assignmentNote_ = nullptr;
    QComboBox* classChoice_ = nullptr;
    QTableWidget* pupils_ = nullptr;
    QLabel* skippedHeading_ = nullptr;
    QTableWidget* skipped_ = nullptr;
    QTableWidget* missed_ = nullptr;
    QTableWidget* errors_ = nullptr;
    QSpinBox* board_ = nullptr;
    QTableWidget* race_ = nullptr;
    QTabWidget* raceTabs_ = nullptr;
    ClassAssignmentView* assignment_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* setAssignmentButton_ = nullptr;
    QPushButton* withdrawAssignmentButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
