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
    QCommandLineOption fullScreen{QStringLiteral("fullscreen"),
                                  QStringLiteral("Start full screen.")};
    QCommandLineOption language{QStringLiteral("lang"),
                                QStringLiteral("Language of the game: ja or en."),
                                QStringLiteral("LANG")};

    void AddTo(QCommandLineParser& parser) const {
        parser.addOptions({help, version, level, form, board, clearable, anyBoard, ranking,
                           fullScreen, language});
        for (const char* name : kQtValueOptions)
            parser.addOption(Hidden(
                QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"))));
        for (const char* name : kQtFlagOptions)
            parser.addOption(Hidden(QCommandLineOption(QString::fromLatin1(name))));
    }

  private:
    static QCommandLineOption Hidden(QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }
};

ParsedCommandLine Error(const QString& line) {
    ParsedCommandLine parsed;
    parsed.outcome = Outcome::kError;
    parsed.text = kProgram + QStringLiteral(": ") + line;
    return parsed;
}

QString WrongValue(const char* option, const QString& value, const char* accepts) {
    return QStringLiteral("--%1 accepts %2, not '%3'")
        .arg(QLatin1String(option), QString::fromUtf8(accepts), value);
}

// What each option takes, for a value left out.
QString AcceptsFor(const QString& option) {
    if (option == QLatin1String("level"))
        return QString::fromUtf8(kLevelValues);
    if (option == QLatin1String("form"))
        return QString::fromUtf8(kFormValues);
    if (option == QLatin1String("board"))
        return QString::fromUtf8(kBoardValues);
    if (option == QLatin1String("ranking"))
        return QStringLiteral("a file in an existing folder");
    if (option == QLatin1String("lang"))
        return QStringLiteral("ja or en");
    return QStringLiteral("a value");
}

// QCommandLineParser names the option in quotes in its own message.
QString QuotedName(const QString& message) {
    const int open = message.indexOf(QLatin1Char('\''));
    const int close = message.indexOf(QLatin1Char('\''), open + 1);
    if (open < 0 || close < 0)
        return QString();
    QString name = message.mid(open + 1, close - open - 1);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// The parser keeps the name without its dashes.
QString AsTyped(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

ParsedCommandLine ParserError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return Error(QStringLiteral("unknown option '%1'; the options are --level, --form, "
                                    "--board, --clearable, --any-board, --ranking, --fullscreen, "
                                    "--lang, --help and --version")
                         .arg(AsTyped(unknown.first())));
    }
    const QString name = QuotedName(parser.errorText());
    if (name.isEmpty())
        return Error(parser.errorText().trimmed());
    return Error(QStringLiteral("--%1 needs a value: %2").arg(name, AcceptsFor(name)));
}

QString HelpText(QCommandLineParser& parser) {
    QString text = parser.helpText();
    // The parser names the program as it was started (or not at all before the
    // application exists); the help names it as a user types it.
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, lineEnd, QStringLiteral("Usage: %1 [options]").arg(kProgram));
    return text;
}

// Everything but the help and version, option by option; an error names the first wrong one.
std::optional<QString> ReadOptions(const QCommandLineParser& parser, const GameOptions& o,
                                   CommandLineOptions& out) {
    if (parser.isSet(o.level)) {
        const QString value = parser.value(o.level);
        out.choices.level = ParseLevelValue(value);
        if (!out.choices.level)
            return WrongValue("level", value, kLevelValues);
    }
    if (parser.isSet(o.form)) {
        const QString value = parser.value(o.form);
        out.choices.expressionForm = ParseFormValue(value);
        if (!out.choices.expressionForm)
            return WrongValue("form", value, kFormValues);
    }
    if (parser.isSet(o.board)) {
        const QString value = parser.value(o.board);
        out.choices.boardNumber = ParseBoardValue(value);
        if (!out.choices.boardNumber)
            return WrongValue("board", value, kBoardValues);
    }
    if (parser.isSet(o.clearable) && parser.isSet(o.anyBoard))
        return QStringLiteral("--clearable and --any-board exclude each other; give one of them");
    if (parser.isSet(o.clearable) || parser.isSet(o.anyBoard))
        out.choices.clearableOnly = parser.isSet(o.clearable);
    if (parser.isSet(o.ranking)) {
        out.rankingPath = parser.value(o.ranking);
        const QFileInfo file(out.rankingPath);
        if (out.rankingPath.isEmpty() || file.isDir())
            return QStringLiteral("--ranking accepts a file, not the folder '%1'")
                .arg(out.rankingPath);
        if (!file.absoluteDir().exists())
            return QStringLiteral(
                       "--ranking accepts a file in an existing folder; '%1' does not "
                       "exist")
                .arg(QDir::toNativeSeparators(file.absolutePath()));
    }
    out.fullScreen = parser.isSet(o.fullScreen);
    if (parser.isSet(o.language)) {
        out.language = parser.value(o.language);
        if (out.language != QLatin1String("ja") && out.language != QLatin1String("en"))
            return QStringLiteral("--lang accepts ja or en, not '%1'").arg(out.language);
    }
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
    if (!parser.parse(arguments))
        return ParserError(parser);

    ParsedCommandLine parsed;
    if (parser.isSet(options.help)) {
        parsed.outcome = Outcome::kHelp;
        parsed.text = HelpText(parser);
        return parsed;
    }
    if (parser.isSet(options.version)) {
        parsed.outcome = Outcome::kVersion;
        parsed.text =
            kProgram + QStringLiteral(" ") + QStringLiteral(MOJI_VERSION) + QLatin1Char('\n');
        return parsed;
    }
    if (const std::optional<QString> wrong = ReadOptions(parser, options, parsed.options))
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
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
