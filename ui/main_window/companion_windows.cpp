/*
 * Opens, reuses and replaces the windows that stand beside the game, and runs the messages and
 * results that end one. Help and manual are made once and kept, while the ranking list, statistics
 * and class windows delete themselves on closing and are followed through QPointers that turn null
 * by themselves. The ranking list and the closing results window draw on the same results_, so a
 * result has to be kept there before either shows it. The statistics window and the manual's pages
 * are loaded on demand, and a failed load ends in a warning instead of a window.
 */
#include "ui/main_window/companion_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>

#include "core/rules/check_board.h"
#include "play/record/learning_record.h"
#include "play/results/ranking_names.h"
#include "play/session/cleared_game.h"
#include "play/session/game_session.h"
#include "texts/core_texts.h"
#include "ui/classroom/class_window.h"
#include "ui/help/help_window.h"
#include "ui/help/manual_window.h"
#include "ui/look/client_scale.h"
#include "ui/look/warning_box.h"
#include "ui/look/window_placement.h"
#include "ui/look/window_scale.h"
#include "ui/main_window/menu_offers.h"
#include "ui/printing/loaded_printer.h"
#include "ui/printing/practice_sheet.h"
#include "ui/record/game_window_kit.h"
#include "ui/record/statistics_window_maker.h"
#include "ui/results/results_window.h"
#include "ui/wall/board_number_view.h"
#include "ui/wall/mistake_feedback.h"

namespace {

void BringToFront(QWidget& window) {
    // Raising only changes the stacking order; activating also asks for the keyboard focus.
    window.raise();
    window.activateWindow();
}

void ShowEndMessage(QWidget& owner, GameEnd end) {
    const EndMessage message = MessageFor(end);
    ShowWarning(owner, CoreText(message.title), CoreText(message.text));
}

}  // namespace

// Members are built in the order the header declares them, not the order listed here:
// exportFolder_ must stay declared before statisticsKit_, which is given it, and ownPrinter_
// before printer_, which points into it.
CompanionWindows::CompanionWindows(QWidget& owner, const QString& rankingPath,
                                   const ClientScale& scale)
    : owner_(owner),
      results_(rankingPath),
      scale_(scale),
      statisticsPlugin_(QStringLiteral(MOJI_STATISTICS_PLUGIN)),
      statisticsKit_(std::make_unique<GameWindowKit>(exportFolder_)),
      ownPrinter_(std::make_unique<LoadedPrinter>()),
      printer_(ownPrinter_.get()) {
    ownPrinter_->ShareExportFolder(exportFolder_);
}

// Defined here rather than in the header, where the types held by the unique_ptrs are only
// declared and could not be deleted.
CompanionWindows::~CompanionWindows() = default;

// An open list is left as it is, so `choices` and `boardNumber` count only when a new window is
// made.
void CompanionWindows::ShowRankingList(const DealChoices& choices, Int32 boardNumber) {
    if (rankingList_ != nullptr && rankingList_->isVisible()) {
        BringToFront(*rankingList_);
        return;
    }
    // Closing deletes the window only once control is back in the event loop, so the pointer can
    // still hold a hidden one. Asking for its deletion again does no harm, and the pointer is then
    // free for the new list.
    if (rankingList_ != nullptr)
        rankingList_->deleteLater();
    rankingList_ =
        new ResultsWindow(results_.ShowList(choices.level, choices.form, boardNumber), &owner_);
    rankingList_->SetScale(scale_.factor());
    rankingList_->setAttribute(Qt::WA_DeleteOnClose);
    rankingList_->show();
}

void CompanionWindows::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(&owner_);
        ScaleWindow(*help_, scale_.factor());
        CentreOver(*help_, owner_);
    } else {
        // The factor may have changed since the help was last shown. Only the size is brought up
        // to date; centring again would move the window from where the player left it.
        ScaleWindow(*help_, scale_.factor());
    }
    help_->show();
    BringToFront(*help_);
}

void CompanionWindows::ShowManual() {
    if (manual_ == nullptr) {
        // Loaded before the window is made: on failure manual_ stays null, so the next choice of
        // the item tries again.
        if (!manualPages_.Load()) {
            ShowWarning(owner_, QCoreApplication::translate("ManualWindow", "使い方"),
                        QCoreApplication::translate("CompanionWindows",
                                                    "使い方を開けません。%1 を読み込めませんでし"
                                                    "た（%2）。ゲームを入れ直してください。")
                            .arg(manualPages_.Path(), manualPages_.Reason()));
            return;
        }
        manual_ = new ManualWindow(&owner_);
        manual_->SetScale(scale_.factor());
        PlaceBeside(*manual_, owner_);
    } else if (!manual_->isVisible() && manual_->SetScale(scale_.factor())) {
        PlaceBeside(*manual_, owner_);
    }
    manual_->show();
    BringToFront(*manual_);
}

void CompanionWindows::ShowStatistics(LearningRecord& record, const DealChoices& choices) {
    // Asked for on every call, as an open window is also refreshed through the maker.
    const StatisticsWindowMaker* maker = statisticsPlugin_.Load<StatisticsWindowMaker>();
    if (maker == nullptr) {
        ShowWarning(owner_, QCoreApplication::translate("StatisticsWindow", "学習の記録"),
                    QCoreApplication::translate("CompanionWindows",
                                                "学習の記録の画面を開けません。%1 を読み込めませ"
                                                "んでした（%2）。ゲームを入れ直してください。")
                        .arg(statisticsPlugin_.Path(), statisticsPlugin_.Reason()));
        return;
    }
    if (statistics_ != nullptr && statistics_->isVisible()) {
        maker->Reload(*statistics_);
        maker->ShowClassNote(*statistics_, record.ClassNote());
        BringToFront(*statistics_);
        return;
    }
    if (statistics_ != nullptr)
        statistics_->deleteLater();
    // The plugin makes the window, but owner_ is its parent. statisticsKit_ is lent to it and
    // stays owned here.
    statistics_ = maker->MakeWindow(record, *statisticsKit_, choices.level, choices.form, &owner_);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    CentreOver(*statistics_, owner_);
    // Comes after centring, which may put part of the window off the screen when the game is near
    // an edge.
    KeepOnScreen(*statistics_);
    statistics_->show();
}

void CompanionWindows::SetClassFolder(const QString& folder, QAction& item) {
    classFolder_ = folder;
    OfferClassRecord(item, folder);
    // Setting another folder for the same item must not connect it twice, or one click would call
    // ShowClassRecord twice. The existing connection needs no change, because ShowClassRecord
    // reads classFolder_ when the item is chosen.
    if (classItem_ == &item)
        return;
    classItem_ = &item;
    QObject::connect(&item, &QAction::triggered, &owner_, [this] { ShowClassRecord(); });
}

void CompanionWindows::ShowClassRecord() {
    if (classRecord_ != nullptr && classRecord_->isVisible()) {
        BringToFront(*classRecord_);
        return;
    }
    if (classRecord_ != nullptr)
        classRecord_->deleteLater();
    // Held by its own type first, since classRecord_ is a plain QWidget pointer through which
    // ShareExportFolder cannot be called. The window is given the folder and printer set at this
    // moment.
    auto* classRecord = new ClassWindow(classFolder_, printer_, &owner_);
    classRecord->ShareExportFolder(exportFolder_);
    classRecord_ = classRecord;
    classRecord_->setAttribute(Qt::WA_DeleteOnClose);
    CentreOver(*classRecord_, owner_);
    KeepFrameOnScreen(*classRecord_);
    classRecord_->show();
}

// The pupil is named as the ranking and the class's record know them.
void CompanionWindows::PrintPracticeSheet(LearningRecord& record) {
    ::PrintPracticeSheet(owner_, record, *printer_, record.Pupil(), QDate::currentDate());
}

// A window of the plugin exists only once the plugin is loaded.
void CompanionWindows::SetClassNote(const QString& note) {
    if (statistics_ != nullptr)
        statisticsPlugin_.Load<StatisticsWindowMaker>()->ShowClassNote(*statistics_, note);
}

void CompanionWindows::AnnounceStuck() {
    ShowEndMessage(owner_, GameEnd::Stuck);
}

// A game that used サーチ is told nothing: the player knows why.
bool CompanionWindows::AnnounceCleared(const ClearedGame& cleared) {
    // Done ahead of the early return below, so the result reaches results_ even when no results
    // window follows.
    results_.KeepResult(cleared);
    ShowEndMessage(owner_, GameEnd::Cleared);
    if (!cleared.ResultsWanted())
        return false;
    if (cleared.unranked == UnrankedReason::Review)
        return OpenResults(cleared, ReviewNotRankedNote());
    if (cleared.unranked == UnrankedReason::Explanations)
        return OpenResults(cleared, MistakeFeedback::NotRankedNote());
    return OpenResults(cleared, QString());
}

// A ranking list left open from "一覧" gives way to the window of the new result.
bool CompanionWindows::OpenResults(const ClearedGame& cleared, const QString& note) {
    // The member is cleared before the window closes, so RankingList() no longer gives out the old
    // list while the results window runs its own event loop.
    if (rankingList_ != nullptr) {
        ResultsWindow* open = rankingList_.data();
        rankingList_ = nullptr;
        open->close();
    }
    ResultsWindow dialog(results_.ShowResult(cleared), &owner_);
    dialog.SetScale(scale_.factor());
    if (!note.isEmpty())
        dialog.ShowNote(note);
    dialog.exec();
    // Read after exec() returns, while the dialog is still alive on the stack. This is what
    // AnnounceCleared reports to its caller.
    return dialog.ResultPlaced();
}
