// For the timing of the statistics window's first opening: the game's main window over the
// record at RECORD, painted once, then 学習の記録 chosen as the player would; prints the
// milliseconds from the command to the end of the statistics window's first paint, with
// whatever that first opening loads, and ends. Used by scripts/bench-startup.sh.
//   statistics_open_probe RECORD
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <cstdio>

#include "core/platform/random_source.h"
#include "core/platform/time_of_day.h"
#include "ui/main_window/main_window.h"

namespace {

// Chooses the menu item after the main window's first paint, and ends the program after the
// statistics window's.
class OpenAfterFirstPaint : public QObject {
  public:
    explicit OpenAfterFirstPaint(MainWindow& window) : window_(window) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || widget == nullptr)
            return false;
        // Queued: the rest of the window paints in the same pass, before the call arrives.
        if (widget == &window_ && !opening_) {
            opening_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Open(); }, Qt::QueuedConnection);
        } else if (opening_ && !painted_ &&
                   widget->window()->objectName() == QLatin1String("StatisticsWindow")) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Report(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Open() {
        clock_.start();
        window_.findChild<QAction*>(QStringLiteral("learningRecord"))->trigger();
    }
    void Report() {
        std::printf("%.2f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        QCoreApplication::exit(0);
    }

    MainWindow& window_;
    QElapsedTimer clock_;
    bool opening_ = false;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: statistics_open_probe RECORD\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    StdRandomSource random(1);
    MonotonicTimeOfDay clock;
    MainWindow window(random, clock, scratch.filePath(QStringLiteral("moji.rnk")), nullptr, nullptr,
                      QString::fromLocal8Bit(argv[1]));
    window.show();
    new OpenAfterFirstPaint(window);
    return app.exec();
}
