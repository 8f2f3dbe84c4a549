#include "app/start_up.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

#include <csignal>

#include "app/qt_translation.h"
#include "core/module1.h"
#include "core/random_source.h"
#include "core/time_of_day.h"
#include "history/history_location.h"
#include "ranking/ranking_location.h"
#include "ui/form1.h"

int RunProgram(int argc, char** argv, const std::function<void(QMainWindow&)>& afterShow) {
#ifdef SIGXFSZ
    // Under a file-size limit a write past it fails and the ranking's save puts the old
    // bytes back, instead of the signal ending the game in the middle of the save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The names place an installed game's ranking in ~/.local/share/Velmora/moji.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("moji"));
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.moji"));
    // Without the translation Qt's few own texts stay English; the game does not depend on it.
    QTranslator translator;
    InstallQtTranslation(app, translator);

    StdRandomSource random(SeedFromClock());
    MonotonicTimeOfDay clock;
    Module1 module1;
    QSettings settings;  // the player's choices, under the names set above
    const QString rankingPath = DefaultRankingPath();
    Form1 form1(module1, random, clock, rankingPath, nullptr, &settings,
                HistoryPathBeside(rankingPath));
    form1.show();
    if (afterShow)
        afterShow(form1);
    return app.exec();
}
