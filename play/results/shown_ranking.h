// One showing of the results window, as the window sees it: the ranking of the category of a
// level and form, held from the loading to the way out, the result of a cleared game placed
// in it and in the player's own list, the name saved at most once, and what a class's
// ranking allows.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "core/board/types.h"
#include "ranking/ranking_table.h"
#include "ranking/save_outcome.h"

class ResultShowing;
struct ShownResult;

// Whose ranking the window shows: the player's own, or one a class shares, which only its
// owner may reset and whose name box starts with the player's login name.
enum class RankingUse { Own, Class };

class ShownRanking {
  public:
    // Loads the ranking at `path` and places the result as ResultShowing does, also in
    // `best`; the board in play is `boardNumber` (0: none, or a review board).
    ShownRanking(const ShownResult& result, Int32 boardNumber, PersonalBest& best,
                 const QString& path, RankingUse use);
    ~ShownRanking();
    ShownRanking(const ShownRanking&) = delete;
    ShownRanking& operator=(const ShownRanking&) = delete;

    Int16 Level() const { return level_; }
    Int16 Form() const { return form_; }
    Int32 BoardNumber() const { return boardNumber_; }
    // The cleared game's time, ranked or not; 0 for the ranking list.
    Int16 Seconds() const { return seconds_; }

    // Whether the category has a ranking: levels 2..4, expression forms 0..4. Only then do
    // the places below mean anything.
    bool IsRanked() const;
    // Place 0..4 of the category as loaded; a placed result stands in its place unnamed.
    QString NameAt(int place) const;
    Int16 TimeAt(int place) const;
    // Place 0..2 of the player's own list of the category in this run, as the showing
    // left it.
    Int16 OwnBestAt(int place) const { return ownBest_[place]; }
    bool ResultPlaced() const;
    // The place 0..4 the result took, or -1.
    int ResultPlace() const;

    // Whether the player may reset the ranking: their own always, a class's only its owner.
    bool MayClear() const;
    // The name the name box starts with: for a class's ranking with a placed result, the
    // login name as the ranking keeps it; empty otherwise.
    QString OfferedName() const;

    // As ResultShowing's: the first save of a placed result under `name`, nothing when
    // nothing is written; the clear of every category; the file let go without a write.
    std::optional<SaveOutcome> Save(const QString& name);
    SaveOutcome Clear();
    void Close();
    bool HoldsFile() const;

  private:
    int Entry(int place) const;

    std::unique_ptr<ResultShowing> showing_;
    BoundedArray<Int16, 0, kPersonalPlaces - 1> ownBest_;
    QString path_;
    RankingUse use_;
    Int16 level_;
    Int16 form_;
    Int32 boardNumber_;
    Int16 seconds_;
};
