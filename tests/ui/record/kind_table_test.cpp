// The statistics window's table by kind on a morning's record, in both languages: each
// kind's pairs, mistakes, commonest error, strength, box and due day; and every text of the
// window's tables, the longest names among them, in full at the window's design size.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/record/history_database.h"
#include "tests/history/history_fixtures.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/record/statistics_on_file.h"
#include "ui/record/statistics_window.h"

namespace {

GameRow At(int n, int level, int form, GameEnding ending, int seconds) {
    GameRow g = Game(n, ending, seconds);
    g.level = level;
    g.form = form;
    return g;
}

const QDate kDay(2026, 12, 24);

// A morning's play: like-neg missed three times, mostly by its sign, and taken three times;
// const missed once and then taken on a review board, which moves it to box 2; times
// taken once and never missed. Each kind's commonest error is named apart in `errors`.
void WriteMorning(HistoryDatabase& db,
                  const std::vector<std::pair<ExpressionKind, PickError>>& errors = {}) {
    using K = ExpressionKind;
    const auto game = [&](const char* key, GameMode mode, int hour) {
        GameRow g = Game(1);
        g.game = QLatin1String(key);
        g.startedAt = QDateTime(kDay, QTime(hour, 0));
        g.mode = mode;
        ASSERT_TRUE(db.WriteGameStart(g));
    };
    const auto miss = [&](K kind, PickError error) {
        MistakeRow m = Mistake("plain", "-3x+2x", "-x", "x", "", PickRefusal::Tags, 1, error, kind);
        m.at = QDateTime(kDay, QTime(9, 5));
        ASSERT_TRUE(db.WriteMistake(m));
    };
    const auto take = [&](const char* key, K kind, int hour) {
        ASSERT_TRUE(db.WritePair(
            {QLatin1String(key), 2, "-3x+2x", "-x", kind, 3, QDateTime(kDay, QTime(hour, 10))}));
    };
    game("plain", GameMode::Normal, 9);
    for (PickError e : {PickError::Sign, PickError::Combine, PickError::Sign})
        miss(K::LikeNeg, e);
    miss(K::Const, PickError::Constant);
    for (const auto& [kind, error] : errors)
        miss(kind, error);
    for (K kind : {K::LikeNeg, K::LikeNeg, K::LikeNeg, K::Times})
        take("plain", kind, 9);
    game("review", GameMode::Review, 10);
    take("review", K::Const, 10);
}

class KindTableTest : public testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        HistoryDatabase db(dir_.filePath("history.sqlite"));
        WriteMorning(db);
    }
    QStringList Row(StatisticsWindow& w, ExpressionKind kind) {
        auto* t = w.findChild<QTableWidget*>(QStringLiteral("kindTable"));
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(static_cast<int>(kind), c)->text();
        return cells;
    }
    QString In(const char* japanese, const char* english) {
        return InLanguage(GetParam(), japanese, english);
    }
    QTemporaryDir dir_;
};

// Each kind's pairs, mistakes, commonest error, strength, box and due day, "—" where there
// is nothing to show; the due day as a date before it comes, then as today.
TEST_P(KindTableTest, ShowsEachKindsStanding) {
    std::optional<ScopedLanguage> language;
    language.emplace(GetParam());
    StatisticsWindowOnFile w{dir_.filePath("history.sqlite"), 2, 0};
    w.SetToday([] { return kDay; });
    using K = ExpressionKind;
    const QString none = QStringLiteral("—");
    EXPECT_EQ(w.findChild<QTableWidget*>(QStringLiteral("kindTable"))->rowCount(), 8);
    EXPECT_EQ(Row(w, K::Like),
              (QStringList{In("同類項", "like terms"), "0", "0", none, none, none, ""}));
    EXPECT_EQ(Row(w, K::LikeNeg),
              (QStringList{In("同類項（負の数）", "like terms, negative numbers"), "3", "3",
                           In("符号", "sign"), "50", "1", In("今日", "today")}));
    EXPECT_EQ(Row(w, K::Const),
              (QStringList{In("定数項つき", "with a constant"), "1", "1",
                           In("定数項", "constant term"), "50", "2", In("12月25日", "Dec 25")}));
    EXPECT_EQ(Row(w, K::Times),
              (QStringList{In("かけ算", "multiplication"), "1", "0", none, "100", none, ""}));
    w.SetToday([] { return kDay.addDays(1); });
    EXPECT_EQ(Row(w, K::Const).at(6), In("今日", "today"));
}

INSTANTIATE_TEST_SUITE_P(Languages, KindTableTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

// What of a table's texts is cut short at the window's design size: headers in their bold
// face within their sections, cells within their columns, the table within its frame.
std::vector<std::string> CutTexts(const QTableWidget& table) {
    std::vector<std::string> cut;
    const QHeaderView& header = *table.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(&header);
    const int headerMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
    const int cellMargin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QFontMetrics headerFont(header.font());
    const QFontMetrics cellFont(table.font());
    for (int c = 0; c < table.columnCount(); ++c) {
        const QString heading = table.horizontalHeaderItem(c)->text();
        if (headerFont.horizontalAdvance(heading) + 2 * headerMargin > header.sectionSize(c))
            cut.push_back("header " + heading.toStdString());
        for (int r = 0; r < table.rowCount(); ++r) {
            const QString text = table.item(r, c)->text();
            if (cellFont.horizontalAdvance(text) + 2 * cellMargin > table.columnWidth(c))
                cut.push_back("cell " + text.toStdString());
        }
    }
    if (header.length() > table.viewport()->width())
        cut.push_back("wider than its frame");
    return cut;
}

class StatisticsTablesFitTest : public KindTableTest {};

// Every error's name, the longest of both languages among them, in both tables at once.
TEST_P(StatisticsTablesFitTest, EveryTextFitsAtTheDesignSize) {
    using K = ExpressionKind;
    {
        HistoryDatabase db(dir_.filePath("history.sqlite"));
        WriteMorning(db, {{K::Like, PickError::Combine},
                          {K::ConstNeg, PickError::Operation},
                          {K::Times, PickError::Position},
                          {K::TimesNeg, PickError::Other},
                          {K::DivideNeg, PickError::Combine}});
        for (int level = 1; level <= 4; ++level)
            ASSERT_TRUE(db.WriteGame(At(10 + level, level, 4, GameEnding::Cleared, 35999)));
    }
    std::optional<ScopedLanguage> language;
    language.emplace(GetParam());
    StatisticsWindowOnFile w{dir_.filePath("history.sqlite"), 2, 0};
    w.SetToday([] { return kDay; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const char* name : {"figuresTable", "wrongTable", "kindTable"}) {
        auto* table = w.findChild<QTableWidget*>(QLatin1String(name));
        ASSERT_GT(table->rowCount(), 0) << name;
        EXPECT_EQ(CutTexts(*table), std::vector<std::string>()) << name;
    }
    auto* kinds = w.findChild<QTableWidget*>(QStringLiteral("kindTable"));
    EXPECT_GE(kinds->viewport()->height(),
              kinds->rowCount() * kinds->verticalHeader()->defaultSectionSize())
        << "every kind in sight";
}

INSTANTIATE_TEST_SUITE_P(Languages, StatisticsTablesFitTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

}  // namespace
