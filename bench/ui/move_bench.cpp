// One move on a 15-row board through the real main window, offscreen: the two presses on
// the block buttons, the rules, and the repaint of the buttons.
#include <benchmark/benchmark.h>

#include "bench/qt_benchmark_main.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <utility>

#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "play/session/game_session.h"
#include "ui/look/client_scale.h"
#include "ui/look/view_scale.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/view_menu.h"
#include "ui/wall/block_button.h"

namespace {

class FixedTime : public TimeOfDay {
  public:
    double SecondsSinceMidnight() override { return 1000.0; }
};

bool Aligned(int a, int b) {
    const int dc = std::abs(ColumnOf(a) - ColumnOf(b));
    const int dr = std::abs(RowOf(a) - RowOf(b));
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

// The first pair of partners the rules allow, lowest indexes first.
std::pair<int, int> SomePair(const Board& board) {
    for (int a = 0; a < 60; ++a)
        for (int b = a + 1; b < 60; ++b)
            if (board.tagGrid[ColumnOf(a)][RowOf(a)] + board.tagGrid[ColumnOf(b)][RowOf(b)] == 0 &&
                Aligned(a, b))
                return {a, b};
    return {-1, -1};
}

// A dealt 15-row board on a shown window, and a pair on it to take again and again.
struct Stage {
    StdRandomSource random{7};
    FixedTime time;
    std::unique_ptr<MainWindow> mainWindow;
    Board dealt;
    BlockButton* first = nullptr;
    BlockButton* second = nullptr;

    Stage() {
        mainWindow =
            std::make_unique<MainWindow>(random, time, QStringLiteral("/nonexistent/moji.rnk"));
        mainWindow->show();
        QApplication::processEvents();
        mainWindow->findChild<QAction*>(QStringLiteral("level_3"))->trigger();
        QApplication::processEvents();
        dealt = mainWindow->board();
        const auto [a, b] = SomePair(dealt);
        first = mainWindow->findChild<BlockButton*>(QStringLiteral("block_%1").arg(a));
        second = mainWindow->findChild<BlockButton*>(QStringLiteral("block_%1").arg(b));
    }

    void Press(BlockButton* block) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10),
                          block->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(block, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10),
                            block->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(block, &release);
    }

    void Move() {
        Press(first);
        Press(second);
    }

    // The window sized so that the board is drawn at `factor`, and settled.
    void ShowAtFactor(double factor) {
        ResizeForClient(*mainWindow, RoomForFactor(DesignClientSize(), factor));
        QApplication::processEvents();
    }

    // Back to the dealt board, on screen too.
    void Reset() {
        mainWindow->Session().LayBoard(dealt);
        mainWindow->centralWidget()->repaint();
    }
};

// Made in main, inside the application's lifetime, on the first benchmark that needs it.
std::unique_ptr<Stage> stage;

Stage& TheStage() {
    if (!stage)
        stage = std::make_unique<Stage>();
    return *stage;
}

// The baseline: painting the client area with its 60 buttons, no move.
void BM_RepaintAll(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state)
        s.mainWindow->centralWidget()->repaint();
}
BENCHMARK(BM_RepaintAll)->Unit(benchmark::kMicrosecond);

// A move and the repaint Qt does for it: only the buttons that changed.
void BM_MoveAndPaintChanges(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        state.PauseTiming();
        s.Reset();
        state.ResumeTiming();
        s.Move();
        QApplication::processEvents();
    }
    if (s.mainWindow->board().moveCounter != 2 || s.mainWindow->board().hintSecond == -1)
        state.SkipWithError("the move did not leave a playable board");
}
BENCHMARK(BM_MoveAndPaintChanges)->Unit(benchmark::kMicrosecond);

// A move followed by a full repaint of all 60 buttons, the worst case.
void BM_MoveAndRepaintAll(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        state.PauseTiming();
        s.Reset();
        state.ResumeTiming();
        s.Move();
        s.mainWindow->centralWidget()->repaint();
    }
}
BENCHMARK(BM_MoveAndRepaintAll)->Unit(benchmark::kMicrosecond);

// A mixed-form deal on the real window: 60 new captions, the long ones shown smaller.
void BM_MixedDealOnTheWindow(benchmark::State& state) {
    Stage& s = TheStage();
    s.mainWindow->findChild<QAction*>(QStringLiteral("form_4"))->trigger();
    QAction* deal = s.mainWindow->findChild<QAction*>(QStringLiteral("newGame"));
    for (auto _ : state) {
        deal->trigger();
        QApplication::processEvents();
    }
    s.mainWindow->findChild<QAction*>(QStringLiteral("form_0"))->trigger();
}
BENCHMARK(BM_MixedDealOnTheWindow)->Unit(benchmark::kMicrosecond);

// The window dragged from its design size to twice it: every control placed and given its
// font anew, and the whole client area painted at the new size.
void BM_ResizeToTwiceAndRepaint(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        state.PauseTiming();
        s.ShowAtFactor(1.0);
        s.mainWindow->centralWidget()->repaint();
        state.ResumeTiming();
        s.ShowAtFactor(2.0);
        s.mainWindow->centralWidget()->repaint();
    }
    if (s.mainWindow->Scale().factor() != 2.0)
        state.SkipWithError("the board is not at twice its size");
    s.ShowAtFactor(1.0);
}
BENCHMARK(BM_ResizeToTwiceAndRepaint)->Unit(benchmark::kMicrosecond);

// A move and the repaint of the buttons it changed, on a board drawn at twice its size.
void BM_MoveAndPaintChangesAtTwice(benchmark::State& state) {
    Stage& s = TheStage();
    s.ShowAtFactor(2.0);
    for (auto _ : state) {
        state.PauseTiming();
        s.Reset();
        state.ResumeTiming();
        s.Move();
        QApplication::processEvents();
    }
    if (s.mainWindow->board().moveCounter != 2 || s.mainWindow->Scale().factor() != 2.0)
        state.SkipWithError("the move was not taken at twice the size");
    s.ShowAtFactor(1.0);
}
BENCHMARK(BM_MoveAndPaintChangesAtTwice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv, [] { stage.reset(); });
}
