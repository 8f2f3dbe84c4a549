// The cover over the wall while the game is paused: the client area's green with
// 「一時停止中」 and a 「続ける」 button in its middle.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QEvent;
class QLabel;
class QPushButton;

class PauseCover : public QWidget {
    Q_OBJECT

  public:
    // Covers `area` from just below the button strip, of which `strip` is one button, to its
    // foot, at whatever size the area and the strip have: the cover follows both, and its
    // texts take the strip's face at twice and once its size. `beneath` are the controls it
    // covers (the blocks). Hidden until Cover().
    PauseCover(QWidget& area, QWidget& strip, QList<QWidget*> beneath);

    // While covered no control beneath shows, takes a press or a key, or is found by a
    // screen reader; the focus waits on 「続ける」.
    void Cover();
    // The controls come back, and the focus to where it was if nothing else has taken it.
    void Uncover();
    void SetCovered(bool on) { on ? Cover() : Uncover(); }
    bool Covering() const { return !isHidden(); }

  signals:
    // 「続ける」 was pressed.
    void Resume();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FollowArea();
    void SetBeneathEnabled(bool on);
    void SaveFocus();
    void RestoreFocus();

    QWidget& area_;
    QWidget& strip_;
    QList<QWidget*> beneath_;
    QLabel* text_ = nullptr;
    QPushButton* resume_ = nullptr;
    QPointer<QWidget> focusBefore_;
    bool focusFrameBefore_ = false;
};
