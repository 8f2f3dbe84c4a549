// The class window on the screen it opens on, run once on a 1024 × 768 screen and once on a
// 1280 × 1024 one (the offscreen platform's configuration, tests/ui/CMakeLists.txt): its
// whole frame lies on the screen in both languages, a desktop that took the place asked
// for as the frame's has the window moved in, and on the wider screen every column of a
// class with the longest texts fits the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <ostream>

#include "play/classroom/class_table_texts.h"
#include "tests/support/pupil_files.h"
#include "tests/ui/language/language_fixture.h"
#include "ui/classroom/class_window.h"
#include "ui/look/window_frame.h"
#include "ui/look/window_placement.h"

namespace {

QRect Area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where a window's inside goes: centred with its frame, cut down to the area.
TEST(ClassWindowPlace, TheFrameIsCentredInTheAreaAndCutDownToIt) {
    const QMargins frame(4, 28, 4, 4);
    struct Case {
        const char* what;
        QSize size;
        QRect area;
    };
    const Case cases[] = {
        {"larger than a 1024 × 768 screen", {1240, 900}, {0, 0, 1024, 768}},
        {"as wide as a 1280 × 1024 screen", {1300, 900}, {0, 0, 1280, 1024}},
        {"smaller than the screen", {1240, 900}, {0, 0, 1280, 1024}},
        {"a screen to the right of another, under a panel", {800, 600}, {1280, 32, 1024, 736}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect inside = CentredWithin(c.size, frame, c.area);
        const QRect outer = inside.marginsAdded(frame);
        EXPECT_TRUE(c.area.contains(outer));
        EXPECT_EQ(inside.size(), c.size.boundedTo(c.area.size().shrunkBy(frame)));
        EXPECT_LE(std::abs(outer.center().x() - c.area.center().x()), 1);
        EXPECT_LE(std::abs(outer.center().y() - c.area.center().y()), 1);
    }
}

// A class of 30, more than the table shows at once: every error and kind with a pupil whose
// commonest error or weakest kind it is, names of ten letters, and a game of every ending on
// board 4711; with `longName`, a login the table cuts short.
void WriteLongestClass(const QString& folder, bool longName) {
    const GameEnding endings[] = {GameEnding::Cleared, GameEnding::Stuck, GameEnding::NewDeal,
                                  GameEnding::Closed, GameEnding::Interrupted};
    for (int i = 0; i < 30; ++i) {
        const QString game = QStringLiteral("g%1").arg(i);
        PupilRows rows;
        rows.games = {PupilGame(game, 0, endings[i % std::size(endings)], 100 + 7 * i, 4711)};
        for (ExpressionKind kind : kExpressionKinds)
            for (const PairRow& p : PupilPairs(game, kind, 7))
                rows.pairs.push_back(p);
        const std::size_t n = static_cast<std::size_t>(i);
        rows.mistakes = {PupilMistake(game, kPickErrors[n % kPickErrors.size()],
                                      kExpressionKinds[n % kExpressionKinds.size()])};
        const QString login = longName && i == 0
                                  ? QStringLiteral("takahashi-yuuki-of-7a")
                                  : QStringLiteral("kobayash%1").arg(i, 2, 10, QLatin1Char('0'));
        WritePupilFile(QDir(folder).filePath(login + QStringLiteral(".mojiclass")), rows);
    }
}

struct WindowCase {
    Language language;
    bool yearGroup;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << LanguageCode(c.language) << (c.yearGroup ? ", a year group" : ", one class");
}

class ClassWindowScreenTest : public testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        language_.emplace(GetParam().language);
        ASSERT_TRUE(parent_.isValid());
        folders_ = {parent_.filePath(QStringLiteral("7a"))};
        if (GetParam().yearGroup)
            folders_ << parent_.filePath(QStringLiteral("7b"));
        for (const QString& folder : folders_)
            ASSERT_TRUE(QDir().mkpath(folder));
        // One class: a login cut short; a year group: names as long as names mostly are.
        WriteLongestClass(folders_[0], !GetParam().yearGroup);
        if (GetParam().yearGroup)
            WritePupilFile(QDir(folders_[1]).filePath(QStringLiteral("daigo.mojiclass")),
                           BabaRows());
    }
    // As `moji --teacher` opens it: made, then shown, its first reading whole.
    std::unique_ptr<ClassWindow> Open() {
        auto window = std::make_unique<ClassWindow>(folders_, nullptr);
        window->SetClock(ClassNow);
        window->SetOwnerCheck(OwnedByTester);
        QSignalSpy shown(window.get(), &ClassWindow::ReadingShown);
        window->show();
        while (!window->Read() && shown.wait(10000)) {
        }
        EXPECT_TRUE(window->Read());
        QCoreApplication::processEvents();
        return window;
    }

    std::optional<ScopedLanguage> language_;
    QTemporaryDir parent_;
    QStringList folders_;
};

TEST_P(ClassWindowScreenTest, OpensWithItsWholeFrameOnTheScreen) {
    auto w = Open();
    const QRect area = Area();
    EXPECT_TRUE(area.contains(w->frameGeometry()));
    // The frame the style leads to expect, which a desktop may well draw, fits as well, and
    // the window fits the room: it is no larger than its place, nor than it may be.
    const QRect expected = w->geometry().marginsAdded(ExpectedFrame(*w));
    EXPECT_TRUE(area.contains(expected));
    EXPECT_LE(w->minimumSizeHint().width(), area.width());
    EXPECT_LE(w->minimumSizeHint().height(), area.height() - ExpectedFrame(*w).top());
    EXPECT_LE(std::abs(expected.center().x() - area.center().x()), 1);
}

// What a teacher sees at 1280 pixels across: no table to scroll sideways.
TEST_P(ClassWindowScreenTest, EveryColumnFitsTheWindowOnAScreen1280Wide) {
    if (Area().width() < 1280)
        GTEST_SKIP() << "the columns need 1280 pixels across";
    auto w = Open();
    for (const char* name : {"pupils", "race"}) {
        SCOPED_TRACE(name);
        auto* table = w->findChild<QTableWidget*>(QLatin1String(name));
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->rowCount(), 0);
        const QHeaderView* header = table->horizontalHeader();
        std::string widths;
        for (int c = 0; c < header->count(); ++c)
            widths += table->horizontalHeaderItem(c)->text().replace('\n', ' ').toStdString() +
                      " " + std::to_string(header->sectionSize(c)) + "; ";
        if (QLatin1String(name) == QLatin1String("pupils")) {
            EXPECT_TRUE(table->verticalScrollBar()->isVisible()) << "a class of 30 scrolls";
        }
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0)
            << widths << "room " << table->viewport()->width();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ClassWindowScreenTest,
                         testing::Values(WindowCase{Language::Japanese, false},
                                         WindowCase{Language::Japanese, true},
                                         WindowCase{Language::English, false},
                                         WindowCase{Language::English, true}));

// A desktop that takes the place asked for as the frame's puts the frame's top where the
// inside was to go; once it reports the frame, the window is moved in. A place the teacher
// drags it to later is the teacher's.
TEST(ClassWindowFrameWatch, MovesTheWindowInOnceTheFrameIsReported) {
    QTemporaryDir folder;
    ClassWindow w(folder.path(), nullptr);
    w.SetOwnerCheck(OwnedByTester);
    const QRect area = Area();
    w.setGeometry(QRect(area.topLeft(), w.size()));
    w.show();
    for (int i = 0; i < 50 && FrameMargins(w).isNull(); ++i)
        QTest::qWait(10);
    QCoreApplication::processEvents();
    ASSERT_FALSE(FrameMargins(w).isNull()) << "the platform reports no frame";
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    const QPoint dragged = area.topLeft() - QPoint(50, 0);
    w.move(dragged);  // the frame's top left corner, off the screen's left edge
    QCoreApplication::processEvents();
    EXPECT_FALSE(area.contains(w.frameGeometry()));
}

}  // namespace
