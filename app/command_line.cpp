/*
 * Turns the program's arguments into a ParsedCommandLine: the options of a run, or a text and the
 * outcome that says where it goes. ParseCommandLine registers GameOptions with Qt's parser, lets
 * ParserError word what the parser refuses, answers help and version, and leaves the rest to
 * ReadOptions. Nothing is printed while parsing; the caller passes an outcome other than kRun to
 * ReportCommandLine, which prints and gives the exit status. Error lines quote an option as it was
 * typed, so the raw arguments travel along with the parser.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include "app/choice_values.h"

namespace {

using Outcome = ParsedCommandLine::Outcome;

const QString kProgram = QStringLiteral("moji");

// The options QGuiApplication and QApplication read themselves, with and without a value.
const char* const kQtValueOptions[] = {"platform",    "platformpluginpath", "platformtheme",
                                       "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                       "qwindowicon", "qwindowtitle",       "session",
                                       "display",     "geometry",           "style",
                                       "stylesheet"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb"};

// One table for both sides: the parser is filled from it, ReadOptions looks values up by its
// members, and ParserError asks it whether an option takes a value. A new option has to be added
// to All() too, or the parser refuses it as unknown; the list in ParserError's message and the
// texts in AcceptsFor are kept by hand.
struct GameOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption level{
        QStringLiteral("level"),
        QStringLiteral("Start at this level: %1 (練習 = 0).").arg(QString::fromUtf8(kLevelValues)),
        QStringLiteral("LEVEL")};
    QCommandLineOption form{
        QStringLiteral("form"),
        QStringLiteral("Start with this expression form: %1.").arg(QString::fromUtf8(kFormValues)),
        QStringLiteral("FORM")};
    QCommandLineOption board{QStringLiteral("board"),
                             QStringLiteral("Deal board N (1-999999) at once."),
                             QStringLiteral("N")};
    QCommandLineOption clearable{QStringLiteral("clearable"),
                                 QStringLiteral("Deal only boards that can be cleared, this run.")};
    QCommandLineOption anyBoard{QStringLiteral("any-board"),
                                QStringLiteral("Deal any board, this run.")};
    QCommandLineOption ranking{
        QStringLiteral("ranking"),
        QStringLiteral("Keep the ranking in FILE (a class's shared file); its folder must exist."),
        QStringLiteral("FILE")};
    QCommandLineOption classFolder{
        QStringLiteral("class"),
        QStringLiteral("Copy every game into the class folder DIR too, for the teacher; given "
                       "more than once, the teacher's window shows every class."),
        QStringLiteral("DIR")};
    QCommandLineOption teacher{
        QStringLiteral("teacher"),
        QStringLiteral("Open the class window on the class folder instead of a game.")};
    QCommandLineOption fullScreen{QStringLiteral("fullscreen"),
                                  QStringLiteral("Start full screen.")};
    QCommandLineOption language{QStringLiteral("lang"),
                                QStringLiteral("Language of the game: ja or en."),
                                QStringLiteral("LANG")};

    void AddTo(QCommandLineParser& parser) const { parser.addOptions(All()); }

    // Whether the option of this name (without its dashes) is one that takes a value.
    bool TakesValue(const QString& name) const {
        for (const QCommandLineOption& option : All()) {
            if (option.names().contains(name))
                return !option.valueName().isEmpty();
        }
        return false;
    }

  private:
    QList<QCommandLineOption> All() const {
        QList<QCommandLineOption> all{help,        version,   level,      form,
                                      board,       clearable, anyBoard,   ranking,
                                      classFolder, teacher,   fullScreen, language};
        // Without these entries "-platform xcb" would be an unknown option, and without the value
        // name xcb would be left over as a positional argument, which ReadOptions refuses.
        for (const char* name : kQtValueOptions)
            all.append(Hidden(
                QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"))));
        for (const char* name : kQtFlagOptions)
            all.append(Hidden(QCommandLineOption(QString::fromLatin1(name))));
        return all;
    }

    static QCommandLineOption Hidden(QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }
};

// Starts a fresh result, so no half-read options leave with an error. The text has no line end;
// ReportCommandLine adds it.
ParsedCommandLine Error(const QString& line) {
    ParsedCommandLine parsed;
    parsed.outcome = Outcome::kError;
    parsed.text = kProgram + QStringLiteral(": ") + line;
    return parsed;
}

QString WithoutDashes(QString name) {
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// An option as the player wrote it, dashes and all, without its "=value"; the parser keeps
// only the name. The first one given names an unknown option, the last one a wrong value
// (the last holds).
QString AsTyped(const QStringList& arguments, const QString& name, bool last = true) {
    QString typed;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After a bare -- the parser takes every word as positional, so nothing there can be the
        // option looked for.
        if (argument == QLatin1String("--"))
            break;
        // Cuts at the first equals sign: "--level=9" is compared as "--level", and a word without
        // one stays whole.
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        if (!written.startsWith(QLatin1Char('-')) || WithoutDashes(written) != name)
            continue;
        // With "-level 1 --level 9" the last match leaves "--level", whose value 9 is the one
        // parser.value() returns; with `last` false the loop stops at "-level".
        typed = written;
        if (!last)
            break;
    }
    if (!typed.isEmpty())
        return typed;
    // Reached when no argument matches, so a message still has a name to show: h becomes -h, level
    // becomes --level.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString Shown(const QString& value) {
    return value.isEmpty() ? QStringLiteral("an empty value") : QStringLiteral("'%1'").arg(value);
}

QString WrongValue(const QString& option, const QString& value, const QString& accepts) {
    // The three texts go in through one arg() call, so a "%1" typed inside a value is left as it
    // is; chained calls would fill it in.
    return QStringLiteral("%1 accepts %2, not %3").arg(option, accepts, Shown(value));
}

QString WrongValue(const QString& option, const QString& value, const char* accepts) {
    return WrongValue(option, value, QString::fromUtf8(accepts));
}

const QString kRankingAccepts = QStringLiteral("a file in an existing folder");
const QString kClassAccepts = QStringLiteral("a folder");

// What each option takes, for a value left out; empty for Qt's own options.
QString AcceptsFor(const QString& option) {
    if (option == QLatin1String("level"))
        return QString::fromUtf8(kLevelValues);
    if (option == QLatin1String("form"))
        return QString::fromUtf8(kFormValues);
    if (option == QLatin1String("board"))
        return QString::fromUtf8(kBoardValues);
    if (option == QLatin1String("ranking"))
        return kRankingAccepts;
    if (option == QLatin1String("class"))
        return kClassAccepts;
    if (option == QLatin1String("lang"))
        return QStringLiteral("ja or en");
    return QString();
}

// QCommandLineParser names the option as typed, in quotes, in its own message.
QString QuotedOption(const QString& message) {
    // With no quote at all, `open` is -1 and the second search starts at 0 and fails as well; a
    // single quote leaves `close` at -1. Both give an empty name, and ParserError falls back to
    // Qt's text.
    const int open = message.indexOf(QLatin1Char('\''));
    const int close = message.indexOf(QLatin1Char('\''), open + 1);
    if (open < 0 || close < 0)
        return QString();
    return message.mid(open + 1, close - open - 1);
}

// The value given to an option that takes none: "--fullscreen=1" gives "1".
std::optional<QString> ValueGivenTo(const QStringList& arguments, const QString& typed) {
    // The equals sign keeps a longer name with the same beginning from matching. An empty value is
    // still a value: "--fullscreen=" gives an empty string, not nullopt.
    const QString lead = typed + QLatin1Char('=');
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(lead))
            return arguments[i].mid(lead.size());
    }
    return std::nullopt;
}

// Called when parse() has failed. Qt offers unknown options as a list but the other errors only as
// text, so the option's name is taken out of the message and the arguments are searched for its
// value.
ParsedCommandLine ParserError(const QCommandLineParser& parser, const QStringList& arguments,
                              const GameOptions& options) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return Error(QStringLiteral("unknown option '%1'; the options are --level, --form, "
                                    "--board, --clearable, --any-board, --ranking, --class, "
                                    "--teacher, --fullscreen, --lang, --help and --version")
                         .arg(AsTyped(arguments, unknown.first(), false)));
    }
    const QString typed = QuotedOption(parser.errorText());
    const QString name = WithoutDashes(typed);
    if (name.isEmpty())
        return Error(parser.errorText().trimmed());
    // An option that takes a value is here because the value is missing, a flag because it was
    // given one. "--board" as the last word gives the first message, "--teacher=1" the one further
    // down.
    if (options.TakesValue(name)) {
        const QString accepts = AcceptsFor(name);
        if (accepts.isEmpty())
            return Error(QStringLiteral("%1 needs a value").arg(typed));
        return Error(QStringLiteral("%1 needs a value: %2").arg(typed, accepts));
    }
    const std::optional<QString> value = ValueGivenTo(arguments, typed);
    if (!value)
        return Error(QStringLiteral("%1 takes no value").arg(typed));
    return Error(QStringLiteral("%1 takes no value, not %2").arg(typed, Shown(*value)));
}

QString HelpText(QCommandLineParser& parser) {
    QString text = parser.helpText();
    // The parser names the program as it was started (or not at all before the
    // application exists); the help names it as a user types it.
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, lineEnd, QStringLiteral("Usage: %1 [options]").arg(kProgram));
    return text;
}

// Everything but the help and version, option by option; an error names the first wrong one
// as it was typed.
std::optional<QString> ReadOptions(const QCommandLineParser& parser, const GameOptions& o,
                                   const QStringList& arguments, CommandLineOptions& out) {
    const auto typed = [&arguments](const char* name) {
        return AsTyped(arguments, QLatin1String(name));
    };
    if (parser.isSet(o.level)) {
        const QString value = parser.value(o.level);
        // An absent option leaves the choice empty, which Overridden reads as keeping the
        // settings' choice. A failed parse leaves it empty too, so it has to end in an error here
        // or the wrong value would pass unnoticed.
        out.choices.level = ParseLevelValue(value);
        if (!out.choices.level)
            return WrongValue(typed("level"), value, kLevelValues);
    }
    if (parser.isSet(o.form)) {
        const QString value = parser.value(o.form);
        out.choices.expressionForm = ParseFormValue(value);
        if (!out.choices.expressionForm)
            return WrongValue(typed("form"), value, kFormValues);
    }
    if (parser.isSet(o.board)) {
        const QString value = parser.value(o.board);
        out.choices.boardNumber = ParseBoardValue(value);
        if (!out.choices.boardNumber)
            return WrongValue(typed("board"), value, kBoardValues);
    }
    if (parser.isSet(o.clearable) && parser.isSet(o.anyBoard))
        return QStringLiteral("%1 and %2 exclude each other; give one of them")
            .arg(typed("clearable"), typed("any-board"));
    // Three states: --clearable gives true, --any-board an explicit false, and neither leaves the
    // choice empty, which is not the same as false. Testing --clearable alone is enough, as both
    // together were refused above.
    if (parser.isSet(o.clearable) || parser.isSet(o.anyBoard))
        out.choices.clearableOnly = parser.isSet(o.clearable);
    if (parser.isSet(o.ranking)) {
        out.rankingPath = parser.value(o.ranking);
        const QFileInfo file(out.rankingPath);
        if (out.rankingPath.isEmpty())
            return WrongValue(typed("ranking"), out.rankingPath, kRankingAccepts);
        if (file.isDir())
            return QStringLiteral("%1 accepts a file, not the folder '%2'")
                .arg(typed("ranking"), out.rankingPath);
        // Only the folder must exist; the file itself may be new. A bare file name is taken
        // against the current folder, since absoluteDir() resolves it.
        if (!file.absoluteDir().exists())
            return QStringLiteral("%1 accepts a file in an existing folder; '%2' does not exist")
                .arg(typed("ranking"), QDir::toNativeSeparators(file.absolutePath()));
    }
    // The class folder is often on a file server that is not reached yet, so only its being
    // a folder, where something stands at the name, is checked here.
    for (const QString& value : parser.values(o.classFolder)) {
        const QFileInfo folder(value);
        if (value.isEmpty())
            return WrongValue(typed("class"), value, kClassAccepts);
        if (folder.exists() && !folder.isDir())
            return QStringLiteral("%1 accepts a folder, not the file '%2'")
                .arg(typed("class"), value);
        // Compared as text, so "5a" and "5a/" stay two folders; a repeat is dropped and the first
        // one keeps its place.
        if (!out.classFolders.contains(value))
            out.classFolders << value;
    }
    out.teacher = parser.isSet(o.teacher);
    out.fullScreen = parser.isSet(o.fullScreen);
    if (parser.isSet(o.language)) {
        out.language = parser.value(o.language);
        if (out.language != QLatin1String("ja") && out.language != QLatin1String("en"))
            return WrongValue(typed("lang"), out.language, "ja or en");
    }
    // Comes last, so a wrong option value is reported before a stray word. In "--board 12 30" the
    // 30 is left over and named here.
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument '%1'; moji takes options only (see --help)")
            .arg(parser.positionalArguments().first());
    }
    return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform xcb), so every word is a name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("文字の式: a drill game for simplifying expressions in x."));
    const GameOptions options;
    options.AddTo(parser);
    // parse() returns false and leaves the wording to ParserError, where process() would print and
    // end the program itself.
    if (!parser.parse(arguments))
        return ParserError(parser, arguments, options);

    ParsedCommandLine parsed;
    // Help wins over version, and both come before ReadOptions, so "--help --level 9" shows the
    // help rather than an error. An unknown option has already ended in ParserError.
    if (parser.isSet(options.help)) {
        parsed.outcome = Outcome::kHelp;
        parsed.text = HelpText(parser);
        return parsed;
    }
    if (parser.isSet(options.version)) {
        parsed.outcome = Outcome::kVersion;
        // Ends its own line, because ReportCommandLine adds a line end to errors only.
        parsed.text =
            kProgram + QStringLiteral(" ") + QStringLiteral(MOJI_VERSION) + QLatin1Char('\n');
        return parsed;
    }
    if (const std::optional<QString> wrong =
            ReadOptions(parser, options, arguments, parsed.options))
        return Error(*wrong);
    return parsed;
}

int ReportCommandLine(const ParsedCommandLine& parsed) {
    const QByteArray text = parsed.text.toLocal8Bit();
    if (parsed.outcome == Outcome::kError) {
        std::fprintf(stderr, "%s\n", text.constData());
        return 2;
    }
    std::fputs(text.constData(), stdout);
    return 0;
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    // Index 0, the program's name, stays in: parse() skips the first entry, and AsTyped and
    // ValueGivenTo start at 1.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
