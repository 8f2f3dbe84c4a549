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
    // Breaks the text into lines one em apart; returns the bottom of the last line at that
    // pitch. A last line whose box would reach past the label's bottom has the lines drawn
    // closer, by whole pixels, so that its letters that reach below it show whole.
    qreal LayOut(QTextLayout& layout) const;
    // The text with a word joiner between the letters of each word kept whole.
    QString TextToBreak() const;

    QStringList keptWhole_;
};
