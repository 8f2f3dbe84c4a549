// The windows beside the game: the ranking list, the help and the statistics, modeless, and
// the messages and the results window that end a game, modal.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "core/board/module1.h"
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
    // The windows open over `owner` at the factor the main window's client area is drawn at.
    CompanionWindows(QWidget& owner, Module1& module1, const QString& rankingPath,
                     const ClientScale& scale);
    ~CompanionWindows();

    // Whose ranking the ranking list and the results window show; the player's own at first.
    void SetRankingUse(RankingUse use) { rankingUse_ = use; }

    // The ranking list beside the game: only brought to the front when open.
    void ShowRankingList();
    // Made on the first "説明"; afterwards only shown again, where the player left it.
    void ShowHelp();
    // Made on the first "使い方", on the contents, beside the game within the screen;
    // afterwards shown again on the page the player left it at (beside the game again when
    // the factor changed its size), or brought to the front when open. Its pages are loaded
    // the first time; pages that cannot be are said so.
    void ShowManual();
    // Where the library of the manual's pages lies, instead of the program's plugin folder.
    void SetManualFolder(const QString& folder) { manualPages_.SetFolder(folder); }
    // When open, brought to the front with the games played since. Its plugin is loaded
    // the first time; one that cannot be is said so.
    void ShowStatistics(LearningRecord& record);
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
    // The congratulation, then the results window when it is wanted; whether the result
    // took a ranking place.
    bool AnnounceCleared(const ClearedGame& cleared);

    HelpWindow* Help() const { return help_; }
    ManualWindow* Manual() const { return manual_; }
    ResultsWindow* RankingList() const { return rankingList_.data(); }
    QWidget* Statistics() const { return statistics_.data(); }

  private:
    bool OpenResults(const QString& note);

    QWidget& owner_;
    Module1& module1_;
    QString rankingPath_;
    RankingUse rankingUse_ = RankingUse::Own;
    const ClientScale& scale_;
    HelpWindow* help_ = nullptr;
    ManualPages manualPages_;
    ManualWindow* manual_ = nullptr;
    QPointer<ResultsWindow> rankingList_;
    PluginLoader statisticsPlugin_;
    std::unique_ptr<RecordWindowKit> statisticsKit_;  // lent to the statistics window
    QPointer<QWidget> statistics_;
    QString classFolder_;
    QPointer<QAction> classItem_;  // connected to ShowClassRecord
    std::unique_ptr<LoadedPrinter> ownPrinter_;
    DocumentPrinter* printer_ = nullptr;
    QPointer<QWidget> classRecord_;
};
