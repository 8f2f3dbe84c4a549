/*
 * Looks up Qt's own translation file for a locale and installs it once loaded; the caller keeps
 * the translator alive.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslation(QCoreApplication& app, QTranslator& translator, const QLocale& locale) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), dir))
        return false;
    return app.installTranslator(&translator);
}
