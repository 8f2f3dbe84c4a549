// The player's own choices kept between runs: clearable boards only, the mistake
// explanations and the main window's place; without a settings file nothing is kept.
#pragma once

#include <optional>

class QSettings;
class QVariant;
class QWidget;

extern const char kClearableOnlyKey[];    // deal/clearableOnly, also a school's default
extern const char kExplainMistakesKey[];  // help/explainMistakes
extern const char kSwitchValues[];        // what an on/off choice accepts, for a warning

// An on/off choice as a settings file holds it: true or false (in any case), 1 or 0.
// Nothing for any other value, which is then left out as if it were not set.
std::optional<bool> SwitchValue(const QVariant& value);

class PlayerSettings {
  public:
    explicit PlayerSettings(QSettings* settings) : settings_(settings) {}

    bool ClearableOnly() const;
    void KeepClearableOnly(bool on);
    bool ExplainMistakes() const;
    void KeepExplainMistakes(bool on);

    // Before the window is first shown, and when the program ends.
    void RestoreWindowPlace(QWidget& window) const;
    void RememberWindowPlace(const QWidget& window);

  private:
    QSettings* settings_;
};
