#include "ranking/result_showing.h"

#include <utility>

ResultShowing::ResultShowing(const ShownResult& result, PersonalBest& best, QString path,
                             FileCalls* calls)
    : result_(result),
      file_(std::move(path), calls),
      category_(Category(result.level, result.form)) {
    file_.LoadRanking(table_);
    PlaceResult(best);
}

ResultShowing::~ResultShowing() {
    Close();
}

bool ResultShowing::IsRanked() const {
    return result_.level >= 2 && result_.level <= 4 && result_.form >= 0 && result_.form <= 4;
}

void ResultShowing::PlaceResult(PersonalBest& best) {
    if (result_.seconds == 0 || !result_.ranked || !IsRanked())
        return;
    ::PlaceResult(best, category_, result_.seconds);
    entry_ = table_.PlaceResult(category_, result_.seconds, QString());
}

// Another game may have saved since the showing loaded the file: the result is placed by
// the same rule into what the file holds now.
std::optional<SaveOutcome> ResultShowing::Save(const QString& name) {
    if (!ResultPlaced() || !file_.IsLoaded())
        return std::nullopt;
    return file_.SaveRanking(
        [&](RankingTable& now) { now.PlaceResult(category_, result_.seconds, name); });
}

SaveOutcome ResultShowing::Clear() {
    return file_.ClearRanking();
}

void ResultShowing::Close() {
    file_.Close();
}
