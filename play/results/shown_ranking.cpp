/*
 * Wraps one ResultShowing, which loads the ranking and places the result while it is constructed;
 * the accessors then translate places 0..4 of a category into entries of its table. Saving,
 * clearing and closing pass straight through to it.
 */
#include "play/results/shown_ranking.h"

#include "play/results/ranking_names.h"
#include "ranking/ranking_file.h"
#include "ranking/result_showing.h"

ShownRanking::ShownRanking(const ShownResult& result, Int32 boardNumber, PersonalBest& best,
                           const QString& path, RankingUse use)
    : showing_(std::make_unique<ResultShowing>(result, best, path)),
      path_(path),
      use_(use),
      level_(result.level),
      form_(result.form),
      boardNumber_(boardNumber),
      seconds_(result.seconds) {
    // Copied after showing_ is built, since building it may add the result to best; without a
    // ranked category there is no list to copy and kNoTime stays.
    ownBest_.Fill(kNoTime);
    if (showing_->IsRanked())
        ownBest_ = best[showing_->CategoryIndex()];
}

ShownRanking::~ShownRanking() = default;

bool ShownRanking::IsRanked() const {
    return showing_->IsRanked();
}

// Categories lie one after another in the table: with five places each, place 3 of category 2 is
// entry 13.
int ShownRanking::Entry(int place) const {
    return showing_->CategoryIndex() * kRankPlaces + place;
}

QString ShownRanking::NameAt(int place) const {
    return showing_->Table().rankNames[Entry(place)];
}

Int16 ShownRanking::TimeAt(int place) const {
    return showing_->Table().rankTimes[Entry(place)];
}

bool ShownRanking::ResultPlaced() const {
    return showing_->ResultPlaced();
}

int ShownRanking::ResultPlace() const {
    // The reverse of Entry: 13 % 5 gives place 3.
    return ResultPlaced() ? showing_->ResultEntry() % kRankPlaces : -1;
}

// Asked once the showing has loaded the file, which makes it when it is missing.
bool ShownRanking::MayClear() const {
    return use_ == RankingUse::Own || OwnsRankingFile(path_);
}

QString ShownRanking::OfferedName() const {
    if (use_ != RankingUse::Class || !ResultPlaced())
        return QString();
    return PlayerRankingName();
}

std::optional<SaveOutcome> ShownRanking::Save(const QString& name) {
    return showing_->Save(name);
}

SaveOutcome ShownRanking::Clear() {
    return showing_->Clear();
}

void ShownRanking::Close() {
    showing_->Close();
}

bool ShownRanking::HoldsFile() const {
    return showing_->HoldsFile();
}
