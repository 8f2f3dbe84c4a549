// The button strip above the wall: the start button naming the level, the expression-form
// button, the clock and the exit button, at their designed places and sizes.
#pragma once

#include <QString>
#include <string>

#include "core/board/types.h"

class ClientScale;
class QPushButton;
class QWidget;

// The strip's face, in points at the design size.
constexpr double kStripPointSize = 14.25;

class ButtonStrip {
  public:
    // Made on `client` as designed: the level 初級 and the clock before the first deal.
    explicit ButtonStrip(QWidget& client);

    QPushButton* startButton = nullptr;  // start, "スタート：初級"
    QPushButton* formButton = nullptr;   // expression form; Search
    QPushButton* clockButton = nullptr;  // clock; the ranking list
    QPushButton* exitButton = nullptr;   // exit

    // Every button keeps its design place and font at the factor of `scale`.
    void FollowScale(ClientScale& scale);

    void ShowLevel(Int16 level);
    // The rules' name of the expression form, in the player's language.
    void ShowFormCaption(const std::u16string& text);
    // A caption too wide for its button is shown smaller, not cut: a clock that has run for
    // a hundred hours, a long level name.
    void ShowClockCaption(const QString& caption);

  private:
    void ShowCaption(QPushButton& button, const QString& caption);

    const ClientScale* scale_ = nullptr;
};
