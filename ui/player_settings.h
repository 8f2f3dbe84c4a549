// The player's own choices kept between runs: clearable boards only, the mistake
// explanations and the main window's place; without a settings file nothing is kept.
#pragma once

class QSettings;
class QWidget;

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
