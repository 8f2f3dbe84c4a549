// The ranking behind the results window for one run of the game: whose ranking it is, each
// showing of it, for the ranking list or for a cleared game's result, and the player's own
// best times of the run.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "core/board/types.h"
#include "play/results/shown_ranking.h"
#include "play/session/cleared_game.h"
#include "ranking/ranking_table.h"

class ResultsService {
  public:
    // The ranking at `rankingPath`, the player's own until told otherwise; every personal
    // best of the run at one hour.
    explicit ResultsService(QString rankingPath);

    void SetUse(RankingUse use) { use_ = use; }
    RankingUse Use() const { return use_; }

    // The ranking list: the ranking of the category of `level` and `form`, with the result
    // kept of the game just cleared there as 今回の記録, placed nowhere again, or with none;
    // the board in play is `boardNumber` (0: none, or a review board).
    std::unique_ptr<ShownRanking> ShowList(Int16 level, Int16 form, Int32 boardNumber);
    // The result of the game just cleared, kept for the ranking list until the next deal
    // forgets it.
    void KeepResult(const ClearedGame& game) { kept_ = game; }
    void ForgetResult() { kept_.reset(); }
    // After a cleared game: its result shown, and placed in the ranking and in the player's
    // own list when it is ranked.
    std::unique_ptr<ShownRanking> ShowResult(const ClearedGame& game);

    // The player's own three best times of each category, from the start of the run. A
    // test sets them as earlier games of the run would have.
    const PersonalBest& PersonalBests() const { return best_; }
    PersonalBest& PersonalBests() { return best_; }

  private:
    QString path_;
    RankingUse use_ = RankingUse::Own;
    PersonalBest best_;
    std::optional<ClearedGame> kept_;
};
