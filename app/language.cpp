#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/qt_translation.h"

std::optional<Language> LanguageNamed(const QString& name) {
    if (name == QLatin1String("ja"))
        return Language::Japanese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

// A locale name's language is the part before its territory, code set or modifier. Read
// without a regular expression, whose engine would be loaded at every start for this alone.
Language ChooseLanguage(const QString& localeName, std::optional<Language> asked) {
    if (asked)
        return *asked;
    qsizetype end = 0;
    while (end < localeName.size() && !QStringView(u"_.@-").contains(localeName[end]))
        ++end;
    const QString language = localeName.left(end).toLower();
    return language == QLatin1String("en") ? Language::English : Language::Japanese;
}

bool InstallLanguage(QCoreApplication& app, Language language, Translators& translators) {
    const bool english = language == Language::English;
    const QLocale locale = english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Japanese, QLocale::Japan);
    InstallQtTranslation(app, translators.qt, locale);
    if (!english)
        return true;
    return translators.game.load(QStringLiteral(":/i18n/moji_en.qm")) &&
           app.installTranslator(&translators.game);
}
