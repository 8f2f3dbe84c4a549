// The windows beside the game: the ranking list, the help and the statistics, modeless, and
// the messages and the results window that end a game, modal.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "core/board/deal_choices.h"
#include "core/board/types.h"
#include "play/results/results_service.h"
#include "ui/export/export_folder.h"
#include "ui/help/manual_pages.h"
#include "ui/look/plugin_loader.h"
#include "ui/results/results_window.h"

class ClientScale;
class DocumentPrinter;
class LoadedPrinter;
class QAction;
class HelpWindow;
class LearningRecord;
class ManualWindow;
class QWidget;
class RecordWindowKit;
struct ClearedGame;

class CompanionWindows {
  public:
    // The windows open over `owner` at the factor the main window's client area is drawn at;
    // the results window shows the ranking at rankingPath.
    CompanionWindows(QWidget& owner, const QString& rankingPath, const ClientScale& scale);
    ~CompanionWindows();

    // The ranking the ranking list and the results window show, with the personal bests of
    // the run. Whose ranking it is, the player's own at first, is set on it.
    ResultsService& Results() { return results_; }

    // The ranking list beside the game, of the category chosen and with the board in play
    // (0: none), showing the result of the game cleared last until the next deal: only
    // brought to the front when open.
    void ShowRankingList(const DealChoices& choices, Int32 boardNumber);
    // A new board: the ranking list no longer shows the last game's result.
    void GameDealt() { results_.ForgetResult(); }
    // Made on the first "説明"; afterwards only shown again, where the player left it.
    void ShowHelp();
    // Made on the first "使い方", on the contents, beside the game within the screen;
    // afterwards shown again on the page the player left it at (beside the game again when
    // the factor changed its size), or brought to the front when open. Its pages are loaded
    // the first time; pages that cannot be are said so.
    void ShowManual();
    // Where the library of the manual's pages lies, instead of the program's plugin folder.
    void SetManualFolder(const QString& folder) { manualPages_.SetFolder(folder); }
    // When open, brought to the front with the games played since; made at the category
    // chosen. Its plugin is loaded the first time; one that cannot be is said so.
    void ShowStatistics(LearningRecord& record, const DealChoices& choices);
    // A new line on the pupil's copy in the class folder (the record's ClassNote), shown at
    // once in the statistics window when it is open.
    void SetClassNote(const QString& note);
    // Where the statistics window's plugin lies, instead of the program's own folder for it.
    void SetStatisticsPluginFolder(const QString& folder) { statisticsPlugin_.SetFolder(folder); }

    // The class folder, and the menu item that opens the class window on it when it is
    // offered; none by default.
    void SetClassFolder(const QString& folder, QAction& item);
    // Made on the first choice; afterwards brought to the front.
    void ShowClassRecord();

    // What the windows print through: the game's printing plugin, loaded when something is
    // first printed, unless another printer is handed in, which must outlive the windows.
    DocumentPrinter& Printer() const { return *printer_; }
    void SetPrinter(DocumentPrinter& printer) { printer_ = &printer; }
    // The sheet of the expressions the player missed lately, from `record`.
    void PrintPracticeSheet(LearningRecord& record);
    QWidget* ClassRecord() const { return classRecord_.data(); }

    void AnnounceStuck();
    // The congratulation, then the results window when it is wanted, with a note when the
    // game is not ranked for being a review board or for its explanations; whether the
    // result took a ranking place.
    bool AnnounceCleared(const ClearedGame& cleared);

    HelpWindow* Help() const { return help_; }
    ManualWindow* Manual() const { return manual_; }
    ResultsWindow* RankingList() const { return rankingList_.data(); }
    QWidget* Statistics() const { return statistics_.data(); }

  private:
    bool OpenResults(const ClearedGame& cleared, const QString& note);

    QWidget& owner_;
    ResultsService results_;
    const ClientScale& scale_;
    HelpWindow* help_ = nullptr;
    ManualPages manualPages_;
    ManualWindow* manual_ = nullptr;
    QPointer<ResultsWindow> rankingList_;
    PluginLoader statisticsPlugin_;
    ExportFolder exportFolder_;  // where the exports and the printed PDF files open
    std::unique_ptr<RecordWindowKit> statisticsKit_;  // lent to the statistics window
    QPointer<QWidget> statistics_;
    QString classFolder_;
    QPointer<QAction> classItem_;  // connected to ShowClassRecord
    std::unique_ptr<LoadedPrinter> ownPrinter_;
    DocumentPrinter* printer_ = nullptr;
    QPointer<QWidget> classRecord_;
};
