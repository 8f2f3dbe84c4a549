#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cstdio>

#include "app/qt_translation.h"

std::optional<Language> LanguageNamed(const QString& name) {
    if (name == QLatin1String("ja"))
        return Language::Japanese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

// A locale name's language is the part before its territory, code set or modifier.
Language ChooseLanguage(const QString& localeName, std::optional<Language> asked) {
    if (asked)
        return *asked;
    static const QRegularExpression separators(QStringLiteral("[_.@-]"));
    const QString language = localeName.section(separators, 0, 0).toLower();
    return language == QLatin1String("en") ? Language::English : Language::Japanese;
}

std::optional<Language> LanguageOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    std::optional<QString> value;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (argument.startsWith(option + QLatin1Char('=')))
            value = argument.mid(option.size() + 1);
    }
    if (!value)
        return std::nullopt;
    const std::optional<Language> named = LanguageNamed(*value);
    if (!named)
        std::fprintf(stderr,
                     "moji: --lang takes ja or en, not \"%s\"; the desktop's language "
                     "is used\n",
                     qPrintable(*value));
    return named;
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
