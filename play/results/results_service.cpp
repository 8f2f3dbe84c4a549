#include "play/results/results_service.h"

#include <utility>

#include "ranking/result_showing.h"

ResultsService::ResultsService(QString rankingPath) : path_(std::move(rankingPath)) {
    best_.FillAll(kNoTime);
}

// The kept result is shown, never ranked again: it took its place, if any, when it was made.
std::unique_ptr<ShownRanking> ResultsService::ShowList(Int16 level, Int16 form, Int32 boardNumber) {
    const bool kept = kept_ && kept_->level == level && kept_->form == form;
    const ShownResult shown{level, form, kept ? kept_->seconds : Int16{0}, false};
    return std::make_unique<ShownRanking>(shown, boardNumber, best_, path_, use_);
}

std::unique_ptr<ShownRanking> ResultsService::ShowResult(const ClearedGame& game) {
    const ShownResult result{game.level, game.form, game.seconds, game.Ranked()};
    return std::make_unique<ShownRanking>(result, game.boardNumber, best_, path_, use_);
}
