// The game's command line, read before any window exists: this run's choices, or the help,
// the version, or one line saying what is wrong.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/main_window/start_choices.h"

struct CommandLineOptions {
    StartChoices choices;  // --level, --form, --clearable/--any-board, --board
    QString rankingPath;   // --ranking; empty for the usual place
    // --class, as often as it is given, in that order: the folders of a year group's classes
    // for the teacher; empty when the run names none.
    QStringList classFolders;
    bool teacher = false;  // --teacher: the class window instead of a game
    bool fullScreen = false;
    QString language;  // --lang: "ja", "en", or empty when not given
};

struct ParsedCommandLine {
    enum class Outcome { kRun, kHelp, kVersion, kError };
    Outcome outcome = Outcome::kRun;
    CommandLineOptions options;
    // The help or version text for standard output, or the error line for standard error.
    QString text;
};

// `arguments` as the program was given them, its own name first. Qt's own options
// (-platform, -style and the like) are let through for the application to read.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// Prints what the outcome calls for and gives the status to exit with: 0 after the help
// or version, 2 after an error. Not for kRun.
int ReportCommandLine(const ParsedCommandLine& parsed);

// The program's arguments as text in the system's encoding.
QStringList ArgumentList(int argc, char** argv);
