#include "play/results/results_service.h"

#include <utility>

#include "ranking/result_showing.h"

ResultsService::ResultsService(QString rankingPath) : path_(std::move(rankingPath)) {
    best_.FillAll(kNoTime);
}

std::unique_ptr<ShownRanking> ResultsService::ShowList(Int16 level, Int16 form, Int32 boardNumber) {
    const ShownResult none{level, form, 0, false};
    return std::make_unique<ShownRanking>(none, boardNumber, best_, path_, use_);
}

std::unique_ptr<ShownRanking> ResultsService::ShowResult(const ClearedGame& game) {
    const ShownResult result{game.level, game.form, game.seconds, game.Ranked()};
    return std::make_unique<ShownRanking>(result, game.boardNumber, best_, path_, use_);
}
