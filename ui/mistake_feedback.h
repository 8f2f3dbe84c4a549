// Telling the player why a pick was withdrawn, when they ask for it: for two seconds, on
// the green above the wall, what the two blocks are worth or that they do not stand in
// line. Off at first; a game played with it on is not ranked.
#pragma once

#include <QObject>
#include <QString>

#include "core/game_observer.h"

class ClientScale;
class QLabel;
class QTimer;
class QWidget;

constexpr int kFeedbackMilliseconds = 2000;

class MistakeFeedback : public QObject, public GameObserver {
    Q_OBJECT

  public:
    // The text lies on `clientArea`, the main window's green, where `scale` draws the
    // designed area (the board in the middle of any spare green), and follows it.
    MistakeFeedback(QWidget& clientArea, const ClientScale& scale);

    void SetOn(bool on);
    bool IsOn() const { return on_; }
    // A new board: its game is played with the explanations when they are on now.
    void GameDealt();
    // Whether the explanations were on at any time during the game in play or just ended.
    bool PlayedWithFeedback() const { return playedWith_; }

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

  private:
    void Place();

    QWidget& client_;
    const ClientScale& scale_;
    QLabel* label_ = nullptr;
    QTimer* timer_ = nullptr;
    bool on_ = false;
    bool playedWith_ = false;
    Int16 rows_ = 7;  // rows in play of the board last told about
};
