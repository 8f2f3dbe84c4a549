// A main window that keeps its learning record, and remembers its choices, in the test's
// scratch directory; with ways to read the record back and to lay a board over a real deal.
#pragma once

#include <QCoreApplication>
#include <QSettings>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "history/record/history_database.h"
#include "play/session/game_recorder.h"
#include "tests/ui/main_window/main_window_fixture.h"

class RecordTest : public MainWindowTest {
  public:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        settings = std::make_unique<QSettings>(scratch.filePath("moji.conf"), QSettings::IniFormat);
        mainWindow = std::make_unique<MainWindow>(random, time, scratch.filePath("moji.rnk"),
                                                  nullptr, settings.get(), HistoryPath());
        mainWindow->SetExitHandler([this] { ++exits; });
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    QString HistoryPath() const { return scratch.filePath("history.sqlite"); }
    // Once the record's thread has written every row asked so far, and the window has been
    // told what it met; a window closed has given its rows their time.
    void Settle() const {
        if (!mainWindow)
            return;
        EXPECT_TRUE(Session().Recorder().Record().WaitUntilWritten(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
    }
    std::vector<GameRow> Games() const {
        Settle();
        return HistoryDatabase(HistoryPath()).Games();
    }
    std::vector<MistakeRow> Mistakes() const {
        Settle();
        return HistoryDatabase(HistoryPath()).Mistakes();
    }
    std::vector<PairRow> Pairs() const {
        Settle();
        return HistoryDatabase(HistoryPath()).Pairs();
    }
    // The rows of the games that ended: a board dealt last is still in play, and its row
    // reads as interrupted.
    std::vector<GameRow> EndedGames() const {
        std::vector<GameRow> ended;
        for (const GameRow& g : Games())
            if (g.ending != GameEnding::Interrupted)
                ended.push_back(g);
        return ended;
    }

    // A game dealt with the start button, whose board is then replaced by a hand-made one of
    // the same level, its blocks named by `name`, changed by `change` before it is laid.
    void DealAndLay(Int16 rows, const std::vector<std::vector<Int16>>& columns,
                    const std::function<void(Board&)>& change = {}, BlockNamer name = NameByKind) {
        QTest::mouseClick(Button("startButton"), Qt::LeftButton);
        Board board = HandMade(rows, columns, name);
        if (change)
            change(board);
        Session().LayBoard(board);
    }

    std::unique_ptr<QSettings> settings;
};

// Blocks named by what they say: a few expressions and their answers, by pair group.
inline std::u16string NameByValue(int, int, Int16 tag) {
    static const std::map<Int16, std::u16string> texts = {
        {1, u"3x+2x"}, {-1, u" 5x"}, {2, u"4x-x"}, {-2, u" 3x"},    {3, u"2x×3"},
        {-3, u" 6x"},  {4, u"8x÷2"}, {-4, u" 4x"}, {5, u"2x×(-3)"}, {-5, u" -6x"},
    };
    auto it = texts.find(tag);
    return it != texts.end() ? it->second : u"?";
}
