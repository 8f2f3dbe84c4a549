#include "ranking/result_showing.h"

#include <utility>

ResultShowing::ResultShowing(Module1& module1, QString path, FileCalls* calls)
    : module1_(module1),
      file_(std::move(path), calls),
      category_(Category(module1.level, module1.expressionForm)) {
    file_.LoadRanking(table_);
    PlaceResult();
}

ResultShowing::~ResultShowing() {
    Close();
}

bool ResultShowing::IsRanked() const {
    return module1_.level >= 2 && module1_.level <= 4 && module1_.expressionForm >= 0 &&
           module1_.expressionForm <= 4;
}

void ResultShowing::PlaceResult() {
    if (module1_.resultSeconds == 0 || module1_.searchUsed == 1 || !IsRanked())
        return;
    seconds_ = module1_.resultSeconds;
    ::PlaceResult(module1_.personalBest, category_, seconds_);
    entry_ = table_.PlaceResult(category_, seconds_, QString());
    if (entry_ < 0)
        module1_.searchUsed = 1;
}

// Another game may have saved since the showing loaded the file: the result is placed by
// the same rule into what the file holds now.
std::optional<SaveOutcome> ResultShowing::Save(const QString& name) {
    if (!ResultPlaced() || !file_.IsLoaded())
        return std::nullopt;
    return file_.SaveRanking(
        [&](RankingTable& now) { now.PlaceResult(category_, seconds_, name); });
}

SaveOutcome ResultShowing::Clear() {
    return file_.ClearRanking();
}

void ResultShowing::Close() {
    file_.Close();
}
