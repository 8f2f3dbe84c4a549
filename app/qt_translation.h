// Qt's own texts (standard buttons, context menus of text boxes) in the game's language,
// from the translations that come with Qt.
#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Loads qtbase for the locale (Japanese unless told) from Qt's translations directory into
// `translator` and installs it. Returns false, and leaves Qt's English texts, when the
// translation is not installed.
bool InstallQtTranslation(QCoreApplication& app, QTranslator& translator,
                          const QLocale& locale = QLocale(QLocale::Japanese, QLocale::Japan));
