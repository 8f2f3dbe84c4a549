// The help window: a heading and three fixed texts that explain the game, and a button
// that puts the window away. Modeless; "戻る", Escape and the frame's close control only hide it.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

class Form2 : public QWidget {
    Q_OBJECT

  public:
    // A window of its own over `parent`; loads at once (sets the caption), shown by the caller.
    explicit Form2(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MakeControls();
    void Form_Load();
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
};
