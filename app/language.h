// The language the game speaks for a run: English for an English desktop, Japanese, the
// game's own, for every other; and the translations that make the windows speak it.
#pragma once

#include <QString>
#include <QTranslator>
#include <optional>

class QCoreApplication;

enum class Language { Japanese, English };

// The language a name asks for: "ja" or "en", as given to --lang; none for any other name.
std::optional<Language> LanguageNamed(const QString& name);

// The choice asked for when there is one; otherwise English for an English locale name
// ("en", "en_GB.UTF-8", "en-US") and Japanese for every other, which has no translation.
Language ChooseLanguage(const QString& localeName, std::optional<Language> asked = {});

// The game's translation and Qt's own, for as long as they are installed.
struct Translators {
    QTranslator game;
    QTranslator qt;
};

// Installs the translations of `language` into the application; they stay until
// `translators` is destroyed. Japanese needs none of the game's, its texts are written in
// it. Returns false when the game's English translation cannot be loaded; Qt's own
// translation is left out quietly when it is not installed.
bool InstallLanguage(QCoreApplication& app, Language language, Translators& translators);
