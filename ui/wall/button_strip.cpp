#include "ui/wall/button_strip.h"

#include <QCoreApplication>
#include <QPushButton>

#include "play/session/session_clock.h"
#include "texts/core_texts.h"
#include "texts/game_words.h"
#include "ui/look/client_scale.h"
#include "ui/look/japanese_font.h"
#include "ui/look/text_fit.h"
#include "ui/look/twips.h"

namespace {

// The strip's texts belong to the main window, as its translation knows them.
QString StartCaption(Int16 level) {
    return QCoreApplication::translate("MainWindow", "スタート：%1").arg(LevelText(level));
}

}  // namespace

ButtonStrip::ButtonStrip(QWidget& client) {
    const QFont stripFont = JapaneseFont(kStripPointSize);
    auto make = [&](const char* name, const QString& caption, const QRect& place) {
        auto* button = new QPushButton(caption, &client);
        button->setObjectName(QLatin1String(name));
        button->setFont(stripFont);
        button->setGeometry(place);
        return button;
    };
    startButton = make("startButton", StartCaption(2), TwipsRect(120, 120, 1935, 495));
    formButton = make("formButton", QCoreApplication::translate("MainWindow", "式の形"),
                      TwipsRect(2400, 120, 1815, 495));
    clockButton = make("clockButton", ClockCaption(QStringLiteral(" 0:00:00")),
                       TwipsRect(5160, 120, 2295, 495));
    exitButton = make("exitButton", QCoreApplication::translate("MainWindow", "終了"),
                      TwipsRect(7680, 120, 1095, 495));
}

void ButtonStrip::FollowScale(ClientScale& scale) {
    scale_ = &scale;
    for (QPushButton* button : {startButton, formButton, clockButton, exitButton})
        scale.Place(button, button->geometry(), kStripPointSize);
}

void ButtonStrip::ShowLevel(Int16 level) {
    ShowCaption(*startButton, StartCaption(level));
}

void ButtonStrip::ShowFormCaption(const std::u16string& text) {
    ShowCaption(*formButton, CoreText(text));
}

void ButtonStrip::ShowClockCaption(const QString& caption) {
    ShowCaption(*clockButton, caption);
}

// In the strip's face at the factor, or smaller where the caption would reach the frame (a
// long level name in English, a clock of a hundred hours).
void ButtonStrip::ShowCaption(QPushButton& button, const QString& caption) {
    const double points = scale_ != nullptr ? scale_->PointSize(kStripPointSize) : kStripPointSize;
    SetFittedCaption(button, caption, JapaneseFont(points));
}
