// The results service of one run: every ranked result goes into the player's own list of
// its category and stays there for the showings after it, while the ranking list and a
// result not ranked change nothing.
#include "play/results/results_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <optional>

namespace {

constexpr int kCategory = 7;  // level 3, expression form 2

std::array<Int16, 3> OwnList(const ShownRanking& shown) {
    return {shown.OwnBestAt(0), shown.OwnBestAt(1), shown.OwnBestAt(2)};
}

TEST(ResultsService, TheOwnBestsOfARunGatherEveryRankedResult) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ResultsService run(dir.filePath(QStringLiteral("moji.rnk")));
    for (int category = 0; category < 15; ++category)
        for (int place = 0; place < 3; ++place)
            ASSERT_EQ(run.PersonalBests()[category][place], 3600) << category << " " << place;

    const struct {
        const char* what;
        ClearedGame game;
        bool placed;
        std::array<Int16, 3> ownAfter;
    } steps[] = {
        {"a ranked result", {200, 5, 3, 2, std::nullopt}, true, {200, 3600, 3600}},
        {"after サーチ", {100, 6, 3, 2, UnrankedReason::Hint}, false, {200, 3600, 3600}},
        {"a faster ranked result", {150, 7, 3, 2, std::nullopt}, true, {150, 200, 3600}},
        {"a review board", {90, 0, 3, 2, UnrankedReason::Review}, false, {150, 200, 3600}},
        {"another category", {80, 8, 4, 2, std::nullopt}, true, {150, 200, 3600}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::unique_ptr<ShownRanking> shown = run.ShowResult(step.game);
        EXPECT_EQ(shown->ResultPlaced(), step.placed);
        EXPECT_EQ(shown->Seconds(), step.game.seconds) << "shown, ranked or not";
        EXPECT_EQ(shown->BoardNumber(), step.game.boardNumber);
        EXPECT_EQ(run.PersonalBests()[kCategory][0], step.ownAfter[0]);
        EXPECT_EQ(run.PersonalBests()[kCategory][1], step.ownAfter[1]);
        EXPECT_EQ(run.PersonalBests()[kCategory][2], step.ownAfter[2]);
        shown->Close();
        EXPECT_FALSE(shown->HoldsFile());
    }
    EXPECT_EQ(run.PersonalBests()[Category(4, 2)][0], 80);

    const std::unique_ptr<ShownRanking> list = run.ShowList(3, 2, 31);
    EXPECT_FALSE(list->ResultPlaced());
    EXPECT_EQ(list->Seconds(), 0);
    EXPECT_EQ(list->BoardNumber(), 31);
    EXPECT_EQ(OwnList(*list), (std::array<Int16, 3>{150, 200, 3600}));
    EXPECT_TRUE(list->MayClear()) << "the player's own ranking";
    EXPECT_TRUE(list->OfferedName().isEmpty());
}

// After a clear the ranking list of the game's category shows its result until the next
// deal, and places it nowhere again: neither in the ranking nor in the player's own list.
TEST(ResultsService, TheRankingListShowsTheResultJustMadeUntilTheNextDeal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ResultsService run(dir.filePath(QStringLiteral("moji.rnk")));
    const ClearedGame cleared{95, 31, 3, 2, std::nullopt};
    run.ShowResult(cleared)->Close();
    run.KeepResult(cleared);
    const struct {
        const char* what;
        Int16 level, form;
        Int16 seconds;
    } lists[] = {
        {"its own category", 3, 2, 95},
        {"another form", 3, 1, 0},
        {"another level", 4, 2, 0},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.what);
        const std::unique_ptr<ShownRanking> list = run.ShowList(l.level, l.form, 31);
        EXPECT_EQ(list->Seconds(), l.seconds);
        EXPECT_FALSE(list->ResultPlaced());
        list->Close();
    }
    EXPECT_EQ(OwnList(*run.ShowList(3, 2, 31)), (std::array<Int16, 3>{95, 3600, 3600}))
        << "placed once, when it was made";
    run.ForgetResult();
    EXPECT_EQ(run.ShowList(3, 2, 31)->Seconds(), 0);
}

}  // namespace
