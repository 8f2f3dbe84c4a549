// A text too wide for its control at the design size is shown smaller on that control alone,
// and back at the design size once it fits: blocks, the clock, and the results window's form
// label and name rows.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "ranking/shift_jis_name.h"
#include "tests/ui/look/caption_room.h"

namespace {

// Only a text too wide at the design size changes its control, and only that control: the
// next text that fits is back at the design size, and the marks keep the fitted size.
TEST_F(CaptionsFitTest, ABlockShowsOnlyATooWideTextSmaller) {
    struct Case {
        const char* text;
        bool answer;
        bool designSize;
    };
    const Case cases[] = {
        {" 0", false, true},     {"-195x÷(-13)　", false, false},
        {"-3x+2x", false, true}, {" 10x+10x+15　", false, false},
        {"-225x", true, true},
    };
    BlockButton* block = Block(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ops().SetBlockBold(0, c.answer);
        Ops().SetBlockCaption(0, QString::fromUtf8(c.text).toStdU16String());
        EXPECT_EQ(block->font().pointSizeF() == 15.75, c.designSize) << block->font().pointSizeF();
        EXPECT_EQ(block->font().bold(), c.answer);
        EXPECT_LE(Width(block->font(), block->text()), Room(*block));
        const double fitted = block->font().pointSizeF();
        Ops().SetBlockItalic(0, true);
        EXPECT_DOUBLE_EQ(block->font().pointSizeF(), fitted);
        EXPECT_TRUE(block->font().italic());
        Ops().SetBlockItalic(0, false);
    }
    EXPECT_DOUBLE_EQ(Block(1)->font().pointSizeF(), 15.75) << "the other blocks keep theirs";
}

TEST_F(CaptionsFitTest, TheClockIsShownSmallerOnlyPastWhatFitsAtItsDesignSize) {
    time.now = 1000;
    QTest::mouseClick(Button("startButton"), Qt::LeftButton);
    QPushButton* clock = Button("clockButton");
    const QRect place = clock->geometry();
    // Up to 99:59:59 at the design size, from 100 hours smaller, and back once it is short.
    for (double elapsed : {35999.0, 359999.0, 360000.0, 2147483647.0, 65.0}) {
        SCOPED_TRACE(elapsed);
        time.now = 1000 + elapsed;
        mainWindow->Tick();
        EXPECT_EQ(clock->font().pointSizeF() == 14.25, elapsed < 360000)
            << clock->text().toStdString();
        EXPECT_LE(Width(clock->font(), clock->text()), Room(*clock));
        EXPECT_EQ(clock->geometry(), place);
    }
}

// formLabel keeps its designed 65 x 25 pixels wherever the form's name fits, and grows by the
// same amount on both sides, in its row, where it does not.
TEST_F(CaptionsFitTest, TheResultsWindowWidensTheFormLabelAboutItsCentre) {
    const QRect design(128, 40, 65, 25);
    for (Int16 form = 0; form <= 4; ++form) {
        SCOPED_TRACE(form);
        ResultsService run(rankingPath);
        ResultsWindow results(run.ShowList(2, form, 0));
        auto* formLabel = Find<QLabel>(results, QStringLiteral("formLabel"));
        EXPECT_DOUBLE_EQ(formLabel->font().pointSizeF(), 13.5);
        EXPECT_LE(Width(formLabel->font(), formLabel->text()), Room(*formLabel));
        if (form != 1) {
            EXPECT_EQ(formLabel->geometry(), design);
            continue;
        }
        EXPECT_GT(formLabel->width(), design.width());
        EXPECT_EQ(formLabel->geometry().center(), design.center());
        EXPECT_EQ(formLabel->y(), design.y());
        EXPECT_EQ(formLabel->height(), design.height());
        EXPECT_GT(formLabel->geometry().left(),
                  Find<QLabel>(results, QStringLiteral("levelLabel"))->geometry().right());
    }
}

// A name too wide for its row is smaller on the row's baseline; the rows copied from it,
// and the row once a typed name is short again, are back at the design size.
TEST_F(CaptionsFitTest, AWideNameIsShownSmallerOnItsRowsBaseline) {
    ShiftJisName field;
    const QString names[] = {QStringLiteral("WWWWWWWWWW"), QStringLiteral("ABC"),
                             QStringLiteral("ＷＷＷＷＷ"), QStringLiteral("MMMMMMMMMM"),
                             QStringLiteral("E")};
    WriteRanking([&](int, int place) {
        return field.Field(names[place]) + Record("", 100 * (place + 1)).right(2);
    });
    ResultsService run(rankingPath);
    ResultsWindow results(run.ShowResult({50, 0, 3, 1, {}}));  // takes place 1
    const QFont design = JapaneseFont(13.5);
    auto baseline = [&](const QLabel& row) {
        return row.y() + row.contentsMargins().top() + QFontMetrics(row.font()).ascent();
    };
    auto designBaseline = [&](const QLabel& row) {
        return row.y() + QFontMetrics(design).ascent();
    };
    auto row = [&](int k) { return Find<QLabel>(results, QStringLiteral("name_%1").arg(k)); };
    auto* nameBox = Find<QLineEdit>(results, QStringLiteral("nameBox"));
    struct Case {
        const char* typed;  // nullptr: as loaded
        int row;
        bool designSize;
    };
    const Case cases[] = {
        {nullptr, 0, true},  // "ここです！"
        {nullptr, 1, false}, {nullptr, 2, true},       {nullptr, 3, true},
        {nullptr, 4, false}, {"@@@@@@@@@@", 0, false}, {"@@@", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.typed ? c.typed : "loaded") << " row " << c.row);
        if (c.typed != nullptr)
            nameBox->setText(QString::fromUtf8(c.typed));
        const QLabel& label = *row(c.row);
        EXPECT_EQ(label.font().pointSizeF() == 13.5, c.designSize) << label.font().pointSizeF();
        EXPECT_LE(Width(label.font(), TextOf(label)), Room(label));
        EXPECT_EQ(baseline(label), designBaseline(label));
        EXPECT_EQ(label.geometry(), QRect(64, 80 + 30 * c.row, 113, 25));
    }
}

}  // namespace
