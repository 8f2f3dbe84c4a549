// A ranking a class shares: only the file's owner is offered 初期化, and a placed result's
// name box starts with the pupil's login name, which the pupil may change. The player's
// own ranking stays as it always was.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <memory>

#include "core/platform/login_name.h"
#include "play/results/results_service.h"
#include "ranking/ranking_file.h"
#include "ranking/shift_jis_name.h"
#include "tests/ranking/ranking_fixtures.h"
#include "ui/results/results_window.h"

namespace {

// chown takes the bare number, so no account with this id needs to exist.
constexpr uid_t kSomeoneElse = 61001;

class ClassRankingTest : public testing::Test {
  protected:
    // A ranked game of level 3 and form 2 in `resultSeconds`; 0 opens the ranking list.
    std::unique_ptr<ResultsWindow> Open(Int16 resultSeconds, RankingUse use) {
        // One service serves every window of a test, so the use is set again before each window is
        // made from it.
        results_.SetUse(use);
        if (resultSeconds == 0)
            return std::make_unique<ResultsWindow>(results_.ShowList(3, 2, 0));
        return std::make_unique<ResultsWindow>(results_.ShowResult({resultSeconds, 0, 3, 2, {}}));
    }
    static QPushButton* Reset(const ResultsWindow& dialog) {
        return dialog.findChild<QPushButton*>(QStringLiteral("clearButton"));
    }
    // The box is there to be found even when hidden, so tests ask isHidden() to learn whether a
    // name is wanted.
    static QLineEdit* NameBox(const ResultsWindow& dialog) {
        return dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"));
    }

    // Must stay ahead of the service, whose initializer takes its path; members are built in the
    // order they are declared.
    ScratchDir scratch_;
    ResultsService results_{scratch_.Path()};
};

// Ownership matters only for a class's ranking: in the first case the file belongs to someone else
// and the reset is still offered.
TEST_F(ClassRankingTest, OnlyTheOwnerOfAClassRankingIsOfferedTheReset) {
    struct Case {
        const char* what;
        RankingUse use;
        bool ownedBySomeoneElse;
        bool offered;
    } cases[] = {
        {"the player's own ranking", RankingUse::Own, true, true},
        {"a class's ranking the player owns", RankingUse::Class, false, true},
        {"a class's ranking of another owner", RankingUse::Class, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(scratch_.Path(), EmptyPlaces());
        // Only root may give a file away; as any other user the case is left out.
        if (c.ownedBySomeoneElse && ::geteuid() != 0)
            continue;
        if (c.ownedBySomeoneElse) {
            // A group of -1 leaves the file's group as it is, so only the owner changes.
            ASSERT_EQ(::chown(scratch_.Path().toLocal8Bit().constData(), kSomeoneElse,
                              static_cast<gid_t>(-1)),
                      0);
        }
        // Opened after the change of owner, so that the window meets the file as the case
        // describes it.
        auto dialog = Open(0, c.use);
        EXPECT_EQ(Reset(*dialog)->isEnabled(), c.offered);
        // The tooltip is empty exactly when the button is enabled; a disabled button has to carry
        // one.
        EXPECT_EQ(Reset(*dialog)->toolTip().isEmpty(), c.offered);
        // The window goes before its file does. Removing the file lets the next case create one
        // that belongs to the user running the test, instead of inheriting the other owner.
        dialog.reset();
        ::unlink(scratch_.Path().toLocal8Bit().constData());
    }
}

TEST_F(ClassRankingTest, APlacedResultOffersTheLoginNameToChange) {
    auto dialog = Open(90, RankingUse::Class);
    QLineEdit* box = NameBox(*dialog);
    // The window is never shown here, so isVisible() would be false in any case; isHidden() tells
    // whether the box itself was hidden.
    ASSERT_FALSE(box->isHidden());
    const QString login = LoginNameAsKept();
    ASSERT_FALSE(login.isEmpty());
    EXPECT_EQ(box->text(), login);
    // With no earlier results the 90 seconds take the first place, row 0. The row may pad the name
    // with blanks, hence the trimming.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("name_0"))->text().trimmed(), login)
        << "the placed row shows the name";
    // The keys must replace the offered name; added to it, they would leave the login name in
    // front of "Ken".
    QTest::keyClicks(box, QStringLiteral("Ken"));  // typed over the offered name
    EXPECT_EQ(box->text(), QStringLiteral("Ken"));

    // The same service, switched to the player's own use, must not carry the login name over.
    auto own = Open(90, RankingUse::Own);
    EXPECT_TRUE(NameBox(*own)->text().isEmpty()) << "a player's own ranking starts empty";
}

TEST(LoginNameAsKept, IsTheLoginNameCutToWhatARecordKeeps) {
    const QString login = QString::fromStdString(LoginName());
    const QString kept = LoginNameAsKept();
    ShiftJisName codec;
    EXPECT_TRUE(codec.Fits(kept));
    // Whatever is cut comes off the end, so the kept name is always a beginning of the login name.
    EXPECT_TRUE(login.startsWith(kept));
    // The login name depends on the machine. One that fits must be kept whole; for a longer one
    // only the two checks above apply.
    if (codec.Fits(login)) {
        EXPECT_EQ(kept, login);
    }
}

TEST(OwnsRankingFile, OnlyARegularFileOfThePlayerCounts) {
    ScratchDir scratch;
    EXPECT_FALSE(OwnsRankingFile(scratch.Path())) << "no file yet";
    WriteBytes(scratch.Path(), EmptyPlaces());
    EXPECT_TRUE(OwnsRankingFile(scratch.Path()));
    const QString link = scratch.Path() + QStringLiteral(".link");
    // The link leads to the file just accepted as the player's own, so only its being a link can
    // turn the answer to false.
    ASSERT_EQ(::symlink(scratch.Path().toLocal8Bit().constData(), link.toLocal8Bit().constData()),
              0);
    EXPECT_FALSE(OwnsRankingFile(link)) << "a link is never followed";
}

}  // namespace
