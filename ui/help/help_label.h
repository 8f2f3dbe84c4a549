// A label of the help window whose wrapped lines stand one em apart, as in the face it was
// designed for, so that the texts stay inside their boxes in the taller stand-in faces.
#pragma once

#include <QLabel>

class QPaintEvent;
class QTextLayout;

class HelpLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Height of the text wrapped within the label's width.
    qreal TextHeight() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Breaks the text into lines one em apart; returns the bottom of the last line.
    qreal LayOut(QTextLayout& layout) const;
};
