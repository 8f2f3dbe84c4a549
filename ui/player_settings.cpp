/*
 * Reads and writes the player's choices through a settings object that may be null: reads then
 * give false and writes do nothing.
 */
#include "ui/player_settings.h"

#include <QSettings>
#include <QString>

#include "ui/window_memory.h"

namespace {

const QString kClearableOnlyKey = QStringLiteral("deal/clearableOnly");
const QString kFeedbackKey = QStringLiteral("help/explainMistakes");

}  // namespace

// A key never written also reads as false, so the choice starts off.
bool PlayerSettings::ClearableOnly() const {
    return settings_ != nullptr && settings_->value(kClearableOnlyKey, false).toBool();
}

void PlayerSettings::KeepClearableOnly(bool on) {
    if (settings_ != nullptr)
        settings_->setValue(kClearableOnlyKey, on);
}

bool PlayerSettings::ExplainMistakes() const {
    return settings_ != nullptr && settings_->value(kFeedbackKey, false).toBool();
}

void PlayerSettings::KeepExplainMistakes(bool on) {
    if (settings_ != nullptr)
        settings_->setValue(kFeedbackKey, on);
}

// The leading colons reach the free function; inside the class the plain name would find this
// method instead.
void PlayerSettings::RestoreWindowPlace(QWidget& window) const {
    if (settings_ != nullptr)
        ::RestoreWindowPlace(*settings_, window);
}

void PlayerSettings::RememberWindowPlace(const QWidget& window) {
    if (settings_ != nullptr)
        ::RememberWindowPlace(*settings_, window);
}
