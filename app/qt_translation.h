// Qt's own texts (standard buttons, context menus of text boxes) in Japanese, from the
// translations that come with Qt.
#pragma once

class QCoreApplication;
class QTranslator;

// Loads qtbase_ja from Qt's translations directory into `translator` and installs it.
// Returns false, and leaves Qt's English texts, when the translation is not installed.
bool InstallQtTranslation(QCoreApplication& app, QTranslator& translator);
