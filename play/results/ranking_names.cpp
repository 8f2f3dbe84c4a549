/*
 * Hands questions about ranking names to the ranking's own helpers.
 */
#include "play/results/ranking_names.h"

#include "ranking/shift_jis_name.h"

QString PlayerRankingName() {
    return LoginNameAsKept();
}

QString RankingNameOf(const QString& login) {
    return NameAsKept(login);
}

RankingNameRule::RankingNameRule() : codec_(std::make_unique<ShiftJisName>()) {}

// Defined here, where ShiftJisName is complete, as unique_ptr needs to delete it.
RankingNameRule::~RankingNameRule() = default;

bool RankingNameRule::Refuses(QChar c) {
    return IsControl(c);
}

bool RankingNameRule::Fits(QStringView name) {
    return codec_->Fits(name);
}
