/*
 * Reads the school's and the player's choices from QSettings and joins them with the command line
 * into the StartRun that a game or the class window starts from. ReadStartDefaults checks what it
 * reads and turns an unusable value into a warning instead of stopping; ChooseStartRun prints
 * those warnings, then lets the command line win item by item. ChooseStartRun must run after the
 * application object exists, because it asks Qt for the program's folder to place the learning
 * record.
 */
#include "app/start_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include "app/choice_values.h"
#include "history/record/history_location.h"
#include "ranking/ranking_location.h"
#include "ui/main_window/player_settings.h"

const char kLevelKey[] = "deal/level";
const char kFormKey[] = "deal/form";
const char kRankingFileKey[] = "ranking/file";
const char kClassFolderKey[] = "class/folder";
const char kClassFoldersKey[] = "class/folders";

namespace {

QString Unused(const char* key, const QString& value, const QString& accepts) {
    return QStringLiteral("moji: settings: %1=%2 is not used; it accepts %3")
        .arg(QLatin1String(key), value, accepts);
}

template <typename T, typename Parse>
void ReadChoice(const QSettings& settings, const char* key, const char* accepts, Parse parse,
                std::optional<T>& choice, QStringList& warnings) {
    const QString name = QString::fromLatin1(key);
    if (!settings.contains(name))
        return;
    const QString value = settings.value(name).toString().trimmed();
    // An absent key leaves the choice empty without a word; a key that is set but unreadable
    // leaves it empty too and adds one warning. With level=7 under [deal] the choice stays empty,
    // so the command line or the game's own start decides.
    choice = parse(value);
    if (!choice)
        warnings.append(Unused(key, value, QString::fromUtf8(accepts)));
}

// The main window reads the on/off choices itself and leaves out a value it cannot read;
// they are told here, once.
void CheckSwitch(const QSettings& settings, const char* key, QStringList& warnings) {
    const QString name = QString::fromLatin1(key);
    if (settings.contains(name) && !SwitchValue(settings.value(name)))
        warnings.append(Unused(key, settings.value(name).toString().trimmed(),
                               QString::fromLatin1(kSwitchValues)));
}

// A server not reached yet is no reason to leave a folder out; a list names a year group's
// and is read in place of the single folder.
void ReadClassFolders(const QSettings& settings, StartDefaults& defaults) {
    const QString listKey = QString::fromLatin1(kClassFoldersKey);
    // Being set is enough, even to an empty list: class/folder is then not looked at.
    const bool list = settings.contains(listKey);
    const char* key = list ? kClassFoldersKey : kClassFolderKey;
    QStringList folders;
    if (list)
        folders = settings.value(listKey).toStringList();
    else
        folders << settings.value(QString::fromLatin1(kClassFolderKey)).toString();
    for (const QString& given : folders) {
        const QString folder = given.trimmed();
        // Blank entries are dropped silently. This also covers neither key being set, where the
        // single folder reads as an empty string.
        if (folder.isEmpty() || defaults.classFolders.contains(folder))
            continue;
        const QFileInfo info(folder);
        // A name where nothing stands is kept; only something that exists and is no folder is
        // turned down, the same test as for --class.
        if (!info.exists() || info.isDir())
            defaults.classFolders << folder;
        else
            defaults.warnings.append(Unused(key, folder, QStringLiteral("a folder")));
    }
}

}  // namespace

// Warnings are gathered, not printed, because RunProgram also calls this for --teacher before
// ChooseStartRun does; printing here would show them twice.
StartDefaults ReadStartDefaults(const QSettings& settings) {
    StartDefaults defaults;
    ReadChoice(settings, kLevelKey, kLevelValues, ParseLevelValue, defaults.choices.level,
               defaults.warnings);
    ReadChoice(settings, kFormKey, kFormValues, ParseFormValue, defaults.choices.expressionForm,
               defaults.warnings);
    const QString path = settings.value(QString::fromLatin1(kRankingFileKey)).toString();
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        if (!file.isDir() && file.absoluteDir().exists())
            defaults.rankingPath = path;
        else
            defaults.warnings.append(
                Unused(kRankingFileKey, path, QStringLiteral("a file in an existing folder")));
    }
    ReadClassFolders(settings, defaults);
    CheckSwitch(settings, kClearableOnlyKey, defaults.warnings);
    CheckSwitch(settings, kExplainMistakesKey, defaults.warnings);
    return defaults;
}

StartChoices Overridden(const StartChoices& base, const StartChoices& over) {
    StartChoices result = base;
    if (over.level)
        result.level = over.level;
    if (over.expressionForm)
        result.expressionForm = over.expressionForm;
    // Tests whether the choice is given, not its value: a clearableOnly of false in `over` still
    // replaces true in `base`.
    if (over.clearableOnly)
        result.clearableOnly = over.clearableOnly;
    if (over.boardNumber)
        result.boardNumber = over.boardNumber;
    return result;
}

QStringList ChooseClassFolders(const CommandLineOptions& commandLine,
                               const StartDefaults& defaults) {
    // One list replaces the other whole; they are never joined.
    return !commandLine.classFolders.isEmpty() ? commandLine.classFolders : defaults.classFolders;
}

StartRun ChooseStartRun(const CommandLineOptions& commandLine, const QSettings& settings) {
    const StartDefaults defaults = ReadStartDefaults(settings);
    for (const QString& warning : defaults.warnings)
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    StartRun run;
    run.choices = Overridden(defaults.choices, commandLine.choices);
    // A ranking named for the run, on the command line or by the school, is a class's.
    run.rankingPath =
        !commandLine.rankingPath.isEmpty() ? commandLine.rankingPath : defaults.rankingPath;
    // Must come before the usual place is filled in below; after that the player's own ranking
    // would count as a class's too.
    run.choices.classRanking = !run.rankingPath.isEmpty();
    if (run.rankingPath.isEmpty())
        run.rankingPath = DefaultRankingPath();
    run.historyPath =
        DefaultHistoryPath(IsInstalledProgram(QCoreApplication::applicationDirPath()));
    run.classFolders = ChooseClassFolders(commandLine, defaults);
    run.teacher = commandLine.teacher;
    return run;
}
