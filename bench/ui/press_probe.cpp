// How long a block press takes to answer through the real main window, its learning record
// kept at a path given (a home on a file server's mount, say): games of 上級 played pair by
// pair, a mistaken pick between, a new deal every few moves, each press timed from the
// mouse's press to its repaint done. Prints the median and the slowest, in milliseconds, and
// how many took longer than a frame of 16 ms:
//   press_probe HISTORY-PATH [PRESSES]        (offscreen unless QT_QPA_PLATFORM says)
// The record's thread is waited for at the end, so that every row was written meanwhile.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "play/session/game_recorder.h"
#include "play/session/game_session.h"
#include "ui/main_window/main_window.h"
#include "ui/wall/block_button.h"

namespace {

constexpr int kMovesPerGame = 6;

bool Aligned(int a, int b) {
    const int dc = std::abs(ColumnOf(a) - ColumnOf(b));
    const int dr = std::abs(RowOf(a) - RowOf(b));
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

Int16 TagAt(const Board& board, int block) {
    return board.tagGrid[ColumnOf(block)][RowOf(block)];
}

// The first pair the rules take, and a pick they refuse, lowest indexes first.
std::pair<int, int> Find(const Board& board, bool partners) {
    for (int a = 0; a < 60; ++a)
        for (int b = a + 1; b < 60; ++b) {
            if (TagAt(board, a) == 0 || TagAt(board, b) == 0)
                continue;
            const bool fits = TagAt(board, a) + TagAt(board, b) == 0 && Aligned(a, b);
            if (fits == partners && (partners || TagAt(board, a) * TagAt(board, b) < 0))
                return {a, b};
        }
    return {-1, -1};
}

class Probe {
  public:
    explicit Probe(const QString& historyPath)
        : window_(random_, clock_, QStringLiteral("/nonexistent/moji.rnk"), nullptr, nullptr,
                  historyPath) {
        window_.show();
        QApplication::processEvents();
        window_.findChild<QAction*>(QStringLiteral("level_3"))->trigger();
        QApplication::processEvents();
    }

    // One press on a block, timed to its repaint.
    void Press(int block) {
        auto* button = window_.findChild<BlockButton*>(QStringLiteral("block_%1").arg(block));
        QElapsedTimer timer;
        timer.start();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10),
                          button->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10),
                            button->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(button, &release);
        QApplication::processEvents();
        times_.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    // A mistaken pick, then a pair taken; a new deal every few moves.
    void PlayAMove() {
        const Board& board = window_.board();
        if (board.moveCounter >= kMovesPerGame || Find(board, true).first < 0)
            window_.findChild<QAction*>(QStringLiteral("newGame"))->trigger();
        const auto [wrongA, wrongB] = Find(window_.board(), false);
        if (wrongA >= 0) {
            Press(wrongA);
            Press(wrongB);
        }
        const auto [a, b] = Find(window_.board(), true);
        if (a >= 0) {
            Press(a);
            Press(b);
        }
    }

    bool Written() {
        return window_.Session().Recorder().Record().WaitUntilWritten(std::chrono::seconds(60));
    }
    std::vector<double>& Times() { return times_; }

  private:
    StdRandomSource random_{20261224};
    MonotonicTimeOfDay clock_;
    MainWindow window_;
    std::vector<double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "press_probe HISTORY-PATH [PRESSES]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 400;
    auto probe = std::make_unique<Probe>(QString::fromLocal8Bit(argv[1]));
    while (static_cast<int>(probe->Times().size()) < presses)
        probe->PlayAMove();
    const bool written = probe->Written();
    std::vector<double> times = probe->Times();
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 == 1
                              ? times[times.size() / 2]
                              : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    const auto late = std::count_if(times.begin(), times.end(), [](double t) { return t > 16; });
    std::printf("presses %zu median %.3f ms slowest %.3f ms over-16-ms %td written %s\n",
                times.size(), median, times.back(), late, written ? "yes" : "no");
    probe.reset();
    return written ? 0 : 1;
}
