/*
 * Reads and writes two on/off choices and the window's place through one optional QSettings. Reads
 * pass through SwitchOn, writes through KeepSwitch, so the null test for both choices sits in one
 * place each. The window's place goes on to the free functions of window_memory.
 */
#include "ui/main_window/player_settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include "ui/main_window/window_memory.h"

const char kClearableOnlyKey[] = "deal/clearableOnly";
const char kExplainMistakesKey[] = "help/explainMistakes";
const char kSwitchValues[] = "true or false (1 or 0)";

std::optional<bool> SwitchValue(const QVariant& value) {
    // Written by this program, or read back before the file was, it is a bool already.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // " TRUE " is trimmed and matches as true, "0" gives false; "yes", "2" or the empty text of an
    // unset key reaches nullopt.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
        text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

namespace {

// Off unless the file says on in a way that is read.
bool SwitchOn(const QSettings* settings, const char* key) {
    // The null test must stay first, as the right side dereferences the pointer.
    return settings != nullptr && SwitchValue(settings->value(QLatin1String(key))).value_or(false);
}

void KeepSwitch(QSettings* settings, const char* key, bool on) {
    if (settings != nullptr)
        settings->setValue(QLatin1String(key), on);
}

}  // namespace

bool PlayerSettings::ClearableOnly() const {
    return SwitchOn(settings_, kClearableOnlyKey);
}

void PlayerSettings::KeepClearableOnly(bool on) {
    KeepSwitch(settings_, kClearableOnlyKey, on);
}

bool PlayerSettings::ExplainMistakes() const {
    return SwitchOn(settings_, kExplainMistakesKey);
}

void PlayerSettings::KeepExplainMistakes(bool on) {
    KeepSwitch(settings_, kExplainMistakesKey, on);
}

void PlayerSettings::RestoreWindowPlace(QWidget& window) const {
    // The leading :: picks the free function; without it the name would find this member, which
    // takes one argument.
    if (settings_ != nullptr)
        ::RestoreWindowPlace(*settings_, window);
}

void PlayerSettings::RememberWindowPlace(const QWidget& window) {
    if (settings_ != nullptr)
        ::RememberWindowPlace(*settings_, window);
}
