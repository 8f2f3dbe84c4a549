/*
 * Forwards each call of the kit to the game's free functions, so that the statistics window
 * reaches them through virtual calls alone.
 */
#include "ui/record/game_window_kit.h"

#include "core/algebra/number_text.h"
#include "texts/game_words.h"
#include "texts/time_text.h"
#include "ui/look/japanese_font.h"
#include "ui/look/window_look.h"
#include "ui/record/record_export.h"

QFont GameWindowKit::Face(double pointSize) const {
    return JapaneseFont(pointSize);
}

void GameWindowKit::GiveLook(QWidget& window) const {
    GiveRecordLook(window);
}

QLabel* GameWindowKit::Heading(const QString& text, double pointSize, QWidget* parent) const {
    return RecordHeading(text, pointSize, parent);
}

QString GameWindowKit::LevelName(int level) const {
    return LevelText(level);
}

QString GameWindowKit::FormName(int form) const {
    return FormText(form);
}

QString GameWindowKit::ErrorName(PickError error) const {
    return ErrorText(error);
}

QString GameWindowKit::KindName(ExpressionKind kind) const {
    return KindText(kind);
}

QString GameWindowKit::Time(double seconds) const {
    // Rounded before it becomes text, a tie going to the even second: 64.5 gives 64 and 65.5 gives
    // 66.
    return TimeText(RoundHalfEven(seconds));
}

void GameWindowKit::Export(QWidget& window, LearningRecord& record,
                           const std::function<QString(const QString&)>& chooser) const {
    // A const method may still hand over a folder that changes, since const covers the pointer
    // alone; a folder lent to the constructor must outlive the kit.
    ExportLearningRecord(window, record, *folder_, chooser);
}
