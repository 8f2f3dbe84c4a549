// A whole game at level 2 played by presses on the real main window, through the
// congratulation and the results window with its name entry, to the bytes of "moji.rnk",
// and the ranking list opened afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/platform/random_source.h"
#include "core/rules/pick_block.h"
#include "core/rules/undo_restart.h"
#include "play/results/results_service.h"
#include "play/session/game_session.h"
#include "tests/support/clearing_moves.h"
#include "tests/support/fakes.h"
#include "ui/main_window/main_window.h"
#include "ui/results/results_window.h"

namespace {

// ---- Answering the modal windows the game opens from inside the last press ----

// Watches for each new active modal window and hands it, once active, to the next step.
class ModalSteps {
  public:
    using Step = std::function<void(QWidget& modal)>;

    // The slot captures this, so the object must stay where it was built. It has to exist before
    // the press that opens a window: that press returns only when the window closes, and meanwhile
    // the timer fires inside the window's own event loop.
    explicit ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(5);
    }
    std::size_t Done() const { return next_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A step may itself let events run, so busy_ keeps a tick from starting the next step
        // inside it. last_ keeps a window that is still closing from being handed over twice, and
        // waiting until it is active gives the keyboard focus time to settle.
        if (busy_ || modal == nullptr || modal == last_ || !modal->isActiveWindow() ||
            next_ >= steps_.size())
            return;
        busy_ = true;
        last_ = modal;
        steps_[next_++](*modal);
        busy_ = false;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // Turns null when the window is destroyed, so a later window made at the same address is not
    // mistaken for the one already handled.
    QPointer<QWidget> last_;
    bool busy_ = false;
    QTimer poll_;
};

// ---- Bytes of the file as a test writes them out ----

QByteArray Record(const QByteArray& name, int seconds) {
    // Twelve bytes in all: the name cut or padded with spaces to ten, then the seconds with the
    // low byte first. "Taro" gets six spaces; 83 becomes 53 00, and 3600, which is 0x0E10, becomes
    // 10 0E.
    QByteArray record = name.leftJustified(10, ' ', true);
    record.append(static_cast<char>(seconds & 0xFF));
    record.append(static_cast<char>((seconds >> 8) & 0xFF));
    return record;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ---- The game ----

constexpr double kDealTime = 36000.0;  // 10:00 in the morning
constexpr int kGameSeconds = 83;

class WholeGameRankingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        time_.now = kDealTime;
        // The ranking file lies in the scratch folder and does not exist yet, so the game starts
        // with no earlier results to compete with.
        mainWindow_ = std::make_unique<MainWindow>(random_, time_, Path());
        mainWindow_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow_.get()));
    }

    QString Path() const { return scratch_.filePath(QStringLiteral("moji.rnk")); }

    template <typename W>
    static W* Find(const QObject& parent, const QString& name) {
        W* widget = parent.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Deals at level 2 with the start button until a deal the search can clear comes up.
    Moves DealClearableGame() {
        for (int deal = 0; deal < 20; ++deal) {
            QTest::mouseClick(Find<QPushButton>(*mainWindow_, "startButton"), Qt::LeftButton);
            if (std::optional<Moves> moves = ClearingMoves(mainWindow_->board()))
                return *moves;
        }
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the empty list stops the caller at its check for 14 pairs.
        ADD_FAILURE() << "no deal in 20 could be cleared";
        return {};
    }

    void PressBlock(int k) {
        auto* block = Find<QWidget>(*mainWindow_, QStringLiteral("block_%1").arg(k));
        ASSERT_FALSE(block->isHidden()) << "block " << k;
        QTest::mouseClick(block, Qt::LeftButton);
    }

    QTemporaryDir scratch_;
    StdRandomSource random_{20240601};
    FakeTime time_;
    // Declared last so that it is destroyed first, before the clock, the random source and the
    // folder it was given.
    std::unique_ptr<MainWindow> mainWindow_;
};

struct GameCase {
    const char* what;
    bool listOpenBeforeTheLastPair;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.what;
}

class WholeGameCases : public WholeGameRankingTest, public testing::WithParamInterface<GameCase> {};

TEST_P(WholeGameCases, ClearedGameEntersTheNameInTheFileAndTheList) {
    ASSERT_EQ(mainWindow_->Session().Choices().level, 2);
    Moves moves = DealClearableGame();
    ASSERT_EQ(moves.size(), 14u) << "level 2 deals 28 blocks";

    // The clock moves from 36000 to 36083 and then stands still, so however long the presses take,
    // the result is exactly 83 seconds.
    time_.now = kDealTime + kGameSeconds;
    mainWindow_->Tick();
    if (GetParam().listOpenBeforeTheLastPair) {
        Find<QAction>(*mainWindow_, "rankingList")->trigger();
        ASSERT_NE(mainWindow_->RankingList(), nullptr);
        EXPECT_TRUE(mainWindow_->RankingList()->isVisible());
    }
    // Null when the list was never opened. Otherwise it tells a destroyed window from a hidden
    // one, and the second step below accepts either as closed.
    QPointer<ResultsWindow> list = mainWindow_->RankingList();

    QString congratulation, prompt, placedRow, timeShown, focusName;
    bool listClosed = false;
    ModalSteps steps({
        [&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr) << modal.metaObject()->className();
            congratulation = box->windowTitle() + QLatin1Char('/') + box->text();
            box->button(QMessageBox::Ok)->click();
        },
        [&](QWidget& modal) {
            auto* results = qobject_cast<ResultsWindow*>(&modal);
            ASSERT_NE(results, nullptr) << modal.metaObject()->className();
            listClosed = list.isNull() || !list->isVisible();
            auto* label6 = Find<QLabel>(*results, "namePrompt");
            prompt = label6->isVisible() ? label6->text() : QString();
            // Read before typing, because the same row shows the typed name afterwards.
            placedRow = Find<QLabel>(*results, "name_0")->text();
            timeShown = Find<QLabel>(*results, "resultTime")->text();
            QWidget* focus = QApplication::focusWidget();
            focusName = focus != nullptr ? focus->objectName() : QString();
            // The keys go to whatever holds the focus, so this makes sure it is the name box, and
            // keeps a null focus from being typed into.
            ASSERT_EQ(focusName, QStringLiteral("nameBox"));
            QTest::keyClicks(focus, "Taro");
            EXPECT_EQ(Find<QLabel>(*results, "name_0")->text(), QStringLiteral("Taro"));
            QTest::keyClick(focus, Qt::Key_Return);
        },
    });
    // The last press does not return until both steps have dealt with their windows, so the checks
    // below need no waiting.
    for (const auto& [a, b] : moves) {
        PressBlock(a);
        PressBlock(b);
    }

    ASSERT_EQ(steps.Done(), 2u) << "the congratulation and the results window";
    EXPECT_EQ(congratulation, QStringLiteral("いい/おめでとう"));
    EXPECT_EQ(prompt, QStringLiteral(" 1番です。名前を入力して下さい。"));
    EXPECT_EQ(placedRow, QStringLiteral("ここです！"));
    EXPECT_EQ(timeShown, QStringLiteral("0:01:23"));
    if (GetParam().listOpenBeforeTheLastPair) {
        EXPECT_TRUE(listClosed) << "the open list gives way to the results window";
    }
    EXPECT_EQ(mainWindow_->Results().PersonalBests()[0][0], kGameSeconds);

    // The first save of a new file: place 1 of category 0 (level 2, form 0), 3600 elsewhere.
    QByteArray expected = Record("Taro", kGameSeconds) + Record("", 3600).repeated(74);
    // One record for Taro and 74 with blank names make 75 * 12 = 900 bytes. Spaced hex shows at
    // which byte a mismatch lies.
    EXPECT_EQ(ReadBytes(Path()).toHex(' ').toStdString(), expected.toHex(' ').toStdString());

    // The clock button opens the list; it shows the name at place 1 and the result just
    // made, and asks for nothing.
    QTest::mouseClick(Find<QPushButton>(*mainWindow_, "clockButton"), Qt::LeftButton);
    ResultsWindow* again = mainWindow_->RankingList();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    // Here the name comes with the padding of its ten-byte field, unlike the bare "Taro" shown
    // while typing.
    EXPECT_EQ(Find<QLabel>(*again, "name_0")->text(), QStringLiteral("Taro      "));
    EXPECT_EQ(Find<QLabel>(*again, "time_0")->text(), QStringLiteral("0:01:23"));
    EXPECT_EQ(Find<QLabel>(*again, "resultTime")->text(), QStringLiteral("0:01:23"));
    EXPECT_TRUE(Find<QLineEdit>(*again, "nameBox")->isHidden());
    QTest::mouseClick(Find<QPushButton>(*again, "backButton"), Qt::LeftButton);
    EXPECT_EQ(ReadBytes(Path()).toHex().toStdString(), expected.toHex().toStdString())
        << "Back from the list writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameCases,
                         testing::Values(GameCase{"from the game alone", false},
                                         GameCase{"with the ranking list left open", true}),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             // Test names take only letters, digits and underscores, so the
                             // descriptions with their spaces cannot serve.
                             return info.param.listOpenBeforeTheLastPair ? "ListOpen" : "GameAlone";
                         });

}  // namespace
