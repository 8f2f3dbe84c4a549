// A results window over a ranking file of its own in a scratch folder, after a cleared game
// of a category that holds five times, with ways to read its rows and press its buttons.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

#include "play/results/results_service.h"
#include "tests/ranking/ranking_fixtures.h"
#include "ui/results/results_window.h"

using Five = std::array<const char*, 5>;
using Three = std::array<const char*, 3>;

constexpr int kCategory = 7;  // level 3 "中級", expression form 2 "2x×3"
inline const QString kPlaceholder = QStringLiteral("ここです！");

// Category 7 holds A..E at 100..500 seconds; every other place is empty.
inline QByteArray FiveTimesFile() {
    QByteArray bytes = EmptyPlaces();
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int p = 0; p < 5; ++p)
        bytes.replace(Entry(kCategory, p) * 12, 12, Record(names[p], 100 * (p + 1)));
    return bytes;
}

// Answers the next modal box once it is up, remembering what it showed.
class QuestionAnswerer {
  public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit QuestionAnswerer(QMessageBox::StandardButton answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            poll_.stop();
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    box->standardButton(box->defaultButton())};
            answered = true;
            box->button(answer)->click();
        });
        poll_.start(5);
    }

    bool answered = false;
    Seen seen;

  private:
    QTimer poll_;
};

inline void PressButton(ResultsWindow& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class ResultsWindowTest : public testing::Test {
  protected:
    // The window after a cleared game of game_'s level and form (3 and 2 unless a test
    // changes them), ranked unless a test says why not; 0 seconds open the ranking list.
    std::unique_ptr<ResultsWindow> Open(Int16 resultSeconds) {
        if (resultSeconds == 0)
            return std::make_unique<ResultsWindow>(
                results_.ShowList(game_.level, game_.form, game_.boardNumber));
        game_.seconds = resultSeconds;
        return std::make_unique<ResultsWindow>(results_.ShowResult(game_));
    }
    PersonalBest& Bests() { return results_.PersonalBests(); }

    QString Path() const { return scratch_.Path(); }

    template <typename W = QLabel>
    static W* Find(const ResultsWindow& dialog, const QString& name) {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString Text(const ResultsWindow& dialog, const QString& name) {
        return Find(dialog, name)->text();
    }
    static QString Row(const ResultsWindow& dialog, const char* array, int k) {
        return Text(dialog, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    }
    static bool NameEntryShown(const ResultsWindow& dialog) {
        return !Find(dialog, "namePrompt")->isHidden() &&
               !Find<QLineEdit>(dialog, "nameBox")->isHidden();
    }
    static void PressBack(ResultsWindow& dialog) { PressButton(dialog, "backButton"); }

    ScratchDir scratch_;
    ResultsService results_{scratch_.Path()};
    ClearedGame game_{0, 0, 3, 2, std::nullopt};
};
