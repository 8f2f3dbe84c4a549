// The statistics window on a small hand-made record of six games and four mistakes in a
// scratch folder, with ways to read its tables and chart and to answer its message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "history/history_database.h"
#include "tests/history/history_fixtures.h"
#include "tests/ui/record/statistics_on_file.h"
#include "ui/record/statistics_window.h"

// Presses `answer` on each modal message box, remembering its text.
class BoxAnswerer : public QObject {
  public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) {
        // An open message box runs its own event loop, which still fires this timer, so a box can
        // be answered while the click that opened it has not yet returned.
        connect(&poll_, &QTimer::timeout, this, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Also null when the modal widget is not a message box; that widget is left alone and
            // the next tick looks again.
            if (box == nullptr)
                return;
            // Text and default button are noted before the click, which may close the box and let
            // its owner destroy it.
            texts.push_back(box->text());
            defaults.push_back(box->standardButton(box->defaultButton()));
            // A box without the answer (a message where a question was expected) is
            // closed, so that the test reports what it said.
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
        // The timer repeats, so a second box that follows the first, such as a failure after a
        // question, is answered too. Answering ends when this object goes out of scope.
        poll_.start(5);
    }
    std::vector<QString> texts;
    std::vector<QMessageBox::StandardButton> defaults;

  private:
    QTimer poll_;
};

inline GameRow At(int n, int level, int form, GameEnding ending, int seconds) {
    GameRow g = Game(n, ending, seconds);
    g.level = level;
    g.form = form;
    return g;
}

class StatisticsWindowTest : public ::testing::Test {
  protected:
    // Level 2 form 0 gets three clears with a stuck game between the second and third, and level 4
    // form 3 gets two clears. The database object is gone when this returns, before a test opens
    // its window on the same file.
    void SetUp() override {
        HistoryDatabase db(Path());
        for (const GameRow& g :
             {At(1, 2, 0, GameEnding::Cleared, 100), At(2, 2, 0, GameEnding::Cleared, 80),
              At(3, 2, 0, GameEnding::Stuck, 30), At(4, 2, 0, GameEnding::Cleared, 3725),
              At(5, 4, 3, GameEnding::Cleared, 200), At(6, 4, 3, GameEnding::Cleared, 150)})
            ASSERT_TRUE(db.WriteGame(g));
        // The same mistake three times over, to be counted together in one row of the table.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "3x+2x", "5x", "6x", "")));
        ASSERT_TRUE(db.WriteMistake(Mistake("game-1", "2x×3", "6x", "5x", "")));
    }
    QString Path() const { return dir_.filePath("history.sqlite"); }
    std::unique_ptr<StatisticsWindow> Open(int level = 2, int form = 0) {
        // The record service and the kit are part of the object made here, so they live exactly as
        // long as the returned window.
        auto window = std::make_unique<StatisticsWindowOnFile>(Path(), level, form);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // Needs an existing table name and a row with an item in every column.
    static QStringList Row(StatisticsWindow& w, const char* table, int row) {
        auto* t = w.findChild<QTableWidget*>(QLatin1String(table));
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(row, c)->text();
        return cells;
    }
    static std::vector<QPointF> ChartPoints(StatisticsWindow& w) {
        QChart* chart = w.findChild<QChartView*>(QStringLiteral("clearChart"))->chart();
        for (QAbstractSeries* s : chart->series()) {
            // The chart may also hold a scatter series with the same points; the type check passes
            // over it and makes the cast valid. A chart without a line gives an empty list.
            if (s->type() == QAbstractSeries::SeriesTypeLine) {
                const QList<QPointF> points = static_cast<QLineSeries*>(s)->points();
                return {points.begin(), points.end()};
            }
        }
        return {};
    }
    static QString Heading(StatisticsWindow& w) {
        return w.findChild<QLabel*>(QStringLiteral("chartHeading"))->text();
    }

    QTemporaryDir dir_;
};
