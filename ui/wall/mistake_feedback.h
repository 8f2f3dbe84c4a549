// Telling the player, when asked, why a pick was withdrawn: for two seconds above the wall,
// at the blocks' size, what the two blocks are worth and the error an answer picked for an
// expression makes, or that they do not stand in line.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "core/board/game_observer.h"

class ClientScale;
class QEvent;
class QLabel;
class QTimer;
class QWidget;

constexpr int kFeedbackMilliseconds = 2000;

class MistakeFeedback : public QObject, public GameObserver {
    Q_OBJECT

  public:
    // The text lies on `clientArea`, the main window's green, where `scale` draws the
    // designed area (the board in the middle of any spare green), and follows it: between
    // the button strip and the wall, whose bottom-left block stands at `firstBlockDesign`,
    // or over the strip where the wall leaves too little green below it.
    MistakeFeedback(QWidget& clientArea, const ClientScale& scale, const QRect& stripDesign,
                    const QRect& firstBlockDesign);

    void SetOn(bool on);
    bool IsOn() const { return on_; }
    // A new board: what was told of the last one goes.
    void GameDealt();

    // What a withdrawn pick is told as.
    static QString Explanation(const Board& board, Int16 firstIndex, Int16 secondIndex,
                               PickRefusal reason);
    // The note of the results window for a game played with the explanations on.
    static QString NotRankedNote();

    // GameObserver: only a withdrawn pick is told.
    void PickWithdrawn(const Board& board, Int16 firstIndex, Int16 secondIndex,
                       PickRefusal reason) override;
    void MoveTaken(const Board&) override {}
    void MoveUndone(const Board&) override {}
    void BoardRestarted(const Board&) override {}
    void GameEnded(const Board&, GameEnd) override {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();

    QWidget& client_;
    const ClientScale& scale_;
    QRect stripDesign_;
    QRect firstBlockDesign_;
    QLabel* label_ = nullptr;
    QTimer* timer_ = nullptr;
    bool on_ = false;
    Int16 rows_ = 7;  // rows in play of the board last told about
};
