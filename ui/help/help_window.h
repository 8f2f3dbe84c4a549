// The help window: a heading and three fixed texts that explain the game, and a button
// that puts the window away. Modeless; "戻る", Escape and the frame's close control only hide it.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // A window of its own over `parent`; loads at once (sets the caption), shown by the caller.
    explicit HelpWindow(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MakeControls();
    void Load();
    void BackChosen();

    QLabel* title_ = nullptr;
    QLabel* rulesText_ = nullptr;
    QLabel* aimText_ = nullptr;
    QLabel* toolsText_ = nullptr;
    QPushButton* backButton_ = nullptr;
};
