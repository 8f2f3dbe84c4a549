// The choices a school sets for every player in /etc/xdg/Velmora/moji.conf, under the
// player's own settings file and the command line: level, expression form, ranking file,
// class folder.
#pragma once

#include <QString>
#include <QStringList>

#include "app/command_line.h"
#include "ui/main_window/start_choices.h"

class QSettings;

extern const char kLevelKey[];        // deal/level: 練習, 初級, 中級, 上級 or 0-3
extern const char kFormKey[];         // deal/form: 0-4
extern const char kRankingFileKey[];  // ranking/file: a path whose folder exists
extern const char kClassFolderKey[];  // class/folder: the class's folder, often on a server
// class/folders: a year group's class folders, separated by commas, in place of class/folder
extern const char kClassFoldersKey[];

struct StartDefaults {
    StartChoices choices;
    QString rankingPath;       // empty: the usual place
    QStringList classFolders;  // empty: none
    // One line for each value that was set but could not be used, and so was left out.
    QStringList warnings;
};

// Reads the keys through `settings`, which falls back from the player's file to the
// system-wide one by itself. The on/off choices the main window reads for itself
// (deal/clearableOnly, help/explainMistakes) are only checked, for their warnings.
StartDefaults ReadStartDefaults(const QSettings& settings);

// `base` with every choice that `over` gives put in its place.
StartChoices Overridden(const StartChoices& base, const StartChoices& over);

// What the run starts with: the command line over the settings, the settings over the
// game's own start, and the ranking in its usual place unless one of them names a file.
// The learning record is the player's own wherever the ranking lies (history_location.h).
// Settings that cannot be used are reported on standard error and left out.
struct StartRun {
    StartChoices choices;
    QString rankingPath;
    QString historyPath;
    // The command line's over the settings'; empty: none. A pupil's game copies into the
    // first alone: a pupil belongs to one class.
    QStringList classFolders;
    bool teacher = false;
};
StartRun ChooseStartRun(const CommandLineOptions& commandLine, const QSettings& settings);

// The class folders of the command line, else of the settings; empty: none.
QStringList ChooseClassFolders(const CommandLineOptions& commandLine,
                               const StartDefaults& defaults);
