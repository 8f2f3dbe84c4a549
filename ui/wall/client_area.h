// The main window's client area in its background colour, whose buttons share one palette so
// that the style draws each look once, and which shows a screen reader only what is on show.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

class QChildEvent;
class QEvent;

class ClientArea : public QWidget {
    Q_OBJECT

  public:
    ClientArea(const QColor& background, QWidget* parent);

  protected:
    void childEvent(QChildEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The area's own palette with every colour settled, so that a child given it keeps this
    // very palette. A child that inherits the area's palette instead gets a copy of its own,
    // which the style's pixmap cache tells apart from every other button's.
    QPalette shared_;
};
