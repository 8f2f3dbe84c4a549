// The main window's client area, the green ground under the buttons. To a screen reader
// it holds only the controls on show, so that blocks hidden by the game are not read out.
#pragma once

#include <QWidget>

class ClientArea : public QWidget {
    Q_OBJECT

  public:
    explicit ClientArea(QWidget* parent);
};
