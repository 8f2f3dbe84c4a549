// A label of the help window whose wrapped lines stand one em apart, as in the face it was
// designed for, so that the texts stay inside their boxes in the taller stand-in faces.
#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>

class QPaintEvent;
class QTextLayout;

class HelpLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Words that are never broken across two lines, such as the names of the game's tools.
    void KeepWhole(const QStringList& words) { keptWhole_ = words; }

    // Height of the text wrapped within the label's width, one em a line.
    qreal TextHeight() const;

    // A line of the text as drawn: its characters, where its box starts and its baseline.
    struct Line {
        QString text;
        qreal top = 0;
        qreal baseline = 0;
    };
    QList<Line> Lines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Breaks the text into lines one em apart, none inside a word kept whole; returns the
    // bottom of the last line at that pitch.
    qreal LayOut(QTextLayout& layout) const;
    // Where a line from `start` that would end at `end` ends so as to keep the words whole.
    int EndKeepingWordsWhole(int start, int end) const;
    // A last line whose letters would reach past the label's bottom has the lines drawn
    // closer, by whole pixels, so that they show whole.
    void FitLastLine(QTextLayout& layout, qreal em) const;

    QStringList keptWhole_;
};
