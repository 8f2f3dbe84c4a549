// The command line read into this run's choices: every option with good values, every kind
// of bad input with the one line that reports it, the help and the version.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace {

using Outcome = ParsedCommandLine::Outcome;

// Takes the list by value, so putting the program's path in front changes only this copy. The rows
// then hold just what a user types.
ParsedCommandLine Parse(QStringList arguments) {
    // The parser must skip the first element: a bare word such as 'class.rnk' is an error, while
    // this path passes. Even Parse({}) hands over a list of one.
    arguments.prepend(QStringLiteral("/usr/games/moji"));
    return ParseCommandLine(arguments);
}

// The options and messages hold Japanese and signs such as ×, so literals are read as UTF-8. The
// result is a QString, which lets a row fill in "%1" with arg().
QString Str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// GoogleTest builds a new fixture for each TEST_F, so a file made in one test is not there in the
// next.
class CommandLineTest : public ::testing::Test {
  protected:
    // Made with the fixture and removed with everything in it when the fixture is destroyed.
    QTemporaryDir scratch;
    // Gives the path only and creates nothing. A test that needs the file to exist opens it for
    // writing first.
    QString ClassFile() const { return scratch.filePath(QStringLiteral("class.rnk")); }
};

// Works for any T that std::to_string takes.
template <typename T>
std::string Shown(const std::optional<T>& value) {
    // Asks whether a value is present, not whether it is nonzero: "--form 0" shows as "0" and a
    // missing --form as "-". The two must stay apart, since 0 is a real choice.
    return value ? std::to_string(*value) : "-";
}

// The options in one line, "-" for a choice left unset.
std::string Described(const CommandLineOptions& o) {
    // The ranking path shows only as "set", because the scratch folder has another name in each
    // run. classFolders and teacher are not part of the line; the tests of --class read them
    // directly.
    return "level " + Shown(o.choices.level) + ", form " + Shown(o.choices.expressionForm) +
           ", board " + Shown(o.choices.boardNumber) + ", clearable " +
           Shown(o.choices.clearableOnly) + ", fullscreen " + (o.fullScreen ? "1" : "0") +
           ", lang " + (o.language.isEmpty() ? "-" : o.language.toStdString()) + ", ranking " +
           (o.rankingPath.isEmpty() ? "-" : "set");
}

// Levels are stored one higher than they are typed: "--level 0" and 練習 both give 1, and "--level
// 3" and 上級 both give 4. Form and board numbers are kept as typed. Each row compares all seven
// shown choices, so an option that also changed another one would fail.
TEST_F(CommandLineTest, GoodOptionsSetTheirChoicesAndLeaveTheRestUnset) {
    const struct {
        QStringList arguments;
        const char* want;
    } cases[] = {
        {{}, "level -, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--level"), Str("練習")},
         "level 1, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--level"), Str("上級")},
         "level 4, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--level=中級")},
         "level 3, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--level"), Str("0")},
         "level 1, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("-level"), Str("3")},
         "level 4, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        // The last of a repeated option holds.
        {{Str("--level"), Str("1"), Str("--level"), Str("2")},
         "level 3, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--form"), Str("0")},
         "level -, form 0, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--form"), Str("4")},
         "level -, form 4, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--board"), Str("1")},
         "level -, form -, board 1, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--board"), Str("999999")},
         "level -, form -, board 999999, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--clearable")},
         "level -, form -, board -, clearable 1, fullscreen 0, lang -, ranking -"},
        {{Str("--any-board")},
         "level -, form -, board -, clearable 0, fullscreen 0, lang -, ranking -"},
        {{Str("--fullscreen")},
         "level -, form -, board -, clearable -, fullscreen 1, lang -, ranking -"},
        {{Str("--lang"), Str("en")},
         "level -, form -, board -, clearable -, fullscreen 0, lang en, ranking -"},
        {{Str("--lang"), Str("ja")},
         "level -, form -, board -, clearable -, fullscreen 0, lang ja, ranking -"},
        // Qt's own options are the application's, not ours to refuse.
        {{Str("-platform"), Str("offscreen"), Str("-style"), Str("fusion"), Str("-reverse")},
         "level -, form -, board -, clearable -, fullscreen 0, lang -, ranking -"},
        {{Str("--level"), Str("初級"), Str("--form"), Str("2"), Str("--board"), Str("123456"),
          Str("--clearable"), Str("--fullscreen")},
         "level 2, form 2, board 123456, clearable 1, fullscreen 1, lang -, ranking -"},
    };
    for (const auto& c : cases) {
        // Adds the row's arguments to any failure below, as the rows share the same assertions.
        // The trace ends with each turn of the loop.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ParsedCommandLine parsed = Parse(c.arguments);
        // Prints the parser's text, so a row refused by mistake shows the reason. ASSERT leaves
        // the whole test, so the rows after a refused one do not run.
        ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
        // The left side is a std::string, so this compares characters, not pointers.
        EXPECT_EQ(Described(parsed.options), c.want);
    }
}

// Only the folder exists here; nothing has created the file. The parser must accept that and give
// the path back unchanged.
TEST_F(CommandLineTest, RankingFileMayBeNewInAnExistingFolder) {
    const ParsedCommandLine parsed = Parse({Str("--ranking"), ClassFile()});
    ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
    EXPECT_EQ(parsed.options.rankingPath, ClassFile());
}

// The class's folder is often on a server the game reaches only later, so one not there
// yet is taken as it is.
TEST_F(CommandLineTest, ClassFolderMayBeUnreachableAtTheStart) {
    // Neither "server" nor the folder below it is ever created. The blank in the name checks that
    // one argument stays one folder.
    const QString away = scratch.filePath(QStringLiteral("server/class 3-2"));
    // The existing folder and the absent one must give the same result.
    for (const QString& folder : {scratch.path(), away}) {
        const ParsedCommandLine parsed = Parse({Str("--class"), folder, Str("--teacher")});
        ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
        EXPECT_EQ(parsed.options.classFolders, QStringList{folder});
        EXPECT_TRUE(parsed.options.teacher);
    }
    // Without the options there is no teacher mode and no class folder.
    EXPECT_FALSE(Parse({}).options.teacher);
    EXPECT_TRUE(Parse({}).options.classFolders.isEmpty());
}

// A year group: one folder per class, in the order given, each once.
TEST_F(CommandLineTest, ClassMayBeGivenOncePerClass) {
    // Neither folder is created, so their order and the dropping of repeats can rest on the paths
    // alone.
    const QString a = scratch.filePath(QStringLiteral("7a"));
    const QString b = scratch.filePath(QStringLiteral("7b"));
    // The folders come as b, a, b, with the middle one in the "=" form. The result must be b, a:
    // sorting the list, or keeping the last of a repeat, would give a, b.
    const ParsedCommandLine parsed =
        Parse({Str("--class"), b, Str("--class=") + a, Str("--class"), b, Str("--teacher")});
    ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(parsed.options.classFolders, (QStringList{b, a}));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    ASSERT_TRUE(QFile(ClassFile()).open(QIODevice::WriteOnly));
    // The good folder comes first, so the file is found only if the later values are checked too.
    EXPECT_EQ(Parse({Str("--class"), a, Str("--class"), ClassFile()}).outcome, Outcome::kError);
}

// The message names the option with the dashes typed but without its "=value": "--colour=red" is
// reported as '--colour'. With two bad options the first is reported, so '--speed' after it goes
// unmentioned. In "--level -1" the "-1" is read as the value, not as an option.
TEST_F(CommandLineTest, BadInputIsOneLineNamingTheOptionAndWhatItAccepts) {
    // Never created. The row for --ranking adds a file name to it and expects the message to name
    // the folder, not the file.
    const QString missing = scratch.filePath(QStringLiteral("no such folder"));
    // Must come before the parsing: a --class path that does not exist is accepted as a folder out
    // of reach, so the row that gives this file would not fail.
    ASSERT_TRUE(QFile(ClassFile()).open(QIODevice::WriteOnly)) << "a file where a folder belongs";
    const struct {
        QStringList arguments;
        // A QString, since some lines contain scratch paths known only at run time.
        QString line;
    } cases[] = {
        {{Str("--speed"), Str("3")},
         Str("moji: unknown option '--speed'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --class, --teacher, --fullscreen, --lang, "
             "--help "
             "and --version")},
        {{Str("-x")},
         Str("moji: unknown option '-x'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --class, --teacher, --fullscreen, --lang, "
             "--help "
             "and --version")},
        {{Str("--level")}, Str("moji: --level needs a value: 練習, 初級, 中級, 上級 or 0-3")},
        {{Str("--level"), Str("4")},
         Str("moji: --level accepts 練習, 初級, 中級, 上級 or 0-3, not '4'")},
        {{Str("--level"), Str("-1")},
         Str("moji: --level accepts 練習, 初級, 中級, 上級 or 0-3, not '-1'")},
        {{Str("--level"), Str("expert")},
         Str("moji: --level accepts 練習, 初級, 中級, 上級 or 0-3, not 'expert'")},
        {{Str("--form"), Str("5")},
         Str("moji: --form accepts 0-4 (0 -3x+2x, 1 5x+7-3x, 2 2x×3, 3 12x÷3, 4 すべて), not "
             "'5'")},
        {{Str("--form"), Str(" 1")},
         Str("moji: --form accepts 0-4 (0 -3x+2x, 1 5x+7-3x, 2 2x×3, 3 12x÷3, 4 すべて), not "
             "' 1'")},
        {{Str("--board"), Str("0")},
         Str("moji: --board accepts a whole number from 1 to 999999, not '0'")},
        {{Str("--board"), Str("1000000")},
         Str("moji: --board accepts a whole number from 1 to 999999, not '1000000'")},
        {{Str("--board"), Str("+5")},
         Str("moji: --board accepts a whole number from 1 to 999999, not '+5'")},
        {{Str("--board"), Str("99999999999999999999")},
         Str("moji: --board accepts a whole number from 1 to 999999, not "
             "'99999999999999999999'")},
        {{Str("--board")}, Str("moji: --board needs a value: a whole number from 1 to 999999")},
        {{Str("--clearable"), Str("--any-board")},
         Str("moji: --clearable and --any-board exclude each other; give one of them")},
        {{Str("--ranking"), missing + Str("/moji.rnk")},
         Str("moji: --ranking accepts a file in an existing folder; '%1' does not exist")
             .arg(missing)},
        {{Str("--ranking"), scratch.path()},
         Str("moji: --ranking accepts a file, not the folder '%1'").arg(scratch.path())},
        {{Str("--ranking")}, Str("moji: --ranking needs a value: a file in an existing folder")},
        {{Str("--lang"), Str("de")}, Str("moji: --lang accepts ja or en, not 'de'")},
        // The option as typed, and what is wrong with it.
        {{Str("-bogus")},
         Str("moji: unknown option '-bogus'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --class, --teacher, --fullscreen, --lang, "
             "--help "
             "and --version")},
        {{Str("--colour=red"), Str("--speed")},
         Str("moji: unknown option '--colour'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --class, --teacher, --fullscreen, --lang, "
             "--help "
             "and --version")},
        {{Str("--fullscreen=1")}, Str("moji: --fullscreen takes no value, not '1'")},
        {{Str("--clearable=yes")}, Str("moji: --clearable takes no value, not 'yes'")},
        {{Str("--help=1")}, Str("moji: --help takes no value, not '1'")},
        {{Str("-fullscreen=")}, Str("moji: -fullscreen takes no value, not an empty value")},
        {{Str("-reverse=1")}, Str("moji: -reverse takes no value, not '1'")},
        {{Str("-level")}, Str("moji: -level needs a value: 練習, 初級, 中級, 上級 or 0-3")},
        {{Str("-platform")}, Str("moji: -platform needs a value")},
        {{Str("-level"), Str("7")},
         Str("moji: -level accepts 練習, 初級, 中級, 上級 or 0-3, not '7'")},
        {{Str("--level=2"), Str("-level"), Str("7")},
         Str("moji: -level accepts 練習, 初級, 中級, 上級 or 0-3, not '7'")},
        {{Str("--level=")},
         Str("moji: --level accepts 練習, 初級, 中級, 上級 or 0-3, not an empty value")},
        {{Str("-board=0")}, Str("moji: -board accepts a whole number from 1 to 999999, not '0'")},
        {{Str("--ranking"), Str("")},
         Str("moji: --ranking accepts a file in an existing folder, not an empty value")},
        {{Str("-ranking"), scratch.path()},
         Str("moji: -ranking accepts a file, not the folder '%1'").arg(scratch.path())},
        {{Str("-lang=de")}, Str("moji: -lang accepts ja or en, not 'de'")},
        {{Str("-clearable"), Str("--any-board")},
         Str("moji: -clearable and --any-board exclude each other; give one of them")},
        {{Str("--class")}, Str("moji: --class needs a value: a folder")},
        {{Str("--class"), Str("")}, Str("moji: --class accepts a folder, not an empty value")},
        {{Str("--class"), ClassFile()},
         Str("moji: --class accepts a folder, not the file '%1'").arg(ClassFile())},
        {{Str("--teacher=1")}, Str("moji: --teacher takes no value, not '1'")},
        {{Str("class.rnk")},
         Str("moji: unexpected argument 'class.rnk'; moji takes options only (see --help)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ParsedCommandLine parsed = Parse(c.arguments);
        // EXPECT lets the text be compared even when the outcome is wrong, and the remaining rows
        // still run.
        EXPECT_EQ(parsed.outcome, Outcome::kError);
        EXPECT_EQ(parsed.text, c.line);
        // Checked apart from the comparison, so a line break written into both the parser and a
        // row is still caught.
        EXPECT_FALSE(parsed.text.contains(QLatin1Char('\n')));
    }
}

TEST_F(CommandLineTest, HelpListsTheGameOptionsAndNotQtOwn) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        // "--level 9" alone would be an error, as levels end at 3. Help asked for before it must
        // win.
        const ParsedCommandLine parsed = Parse({Str(option), Str("--level"), Str("9")});
        ASSERT_EQ(parsed.outcome, Outcome::kHelp);
        EXPECT_TRUE(parsed.text.startsWith(Str("Usage: moji [options]\n")));
        // The value placeholders are part of the names searched for, so an option listed without
        // its <LEVEL> or <FILE> fails.
        for (const char* name : {"--level <LEVEL>", "--form <FORM>", "--board <N>", "--clearable",
                                 "--any-board", "--ranking <FILE>", "--class <DIR>", "--teacher",
                                 "--fullscreen", "--lang <LANG>", "--version"})
            EXPECT_TRUE(parsed.text.contains(Str(name))) << name;
        // "-platform" is accepted on the command line, as the table of good options shows, yet the
        // help must not mention it.
        EXPECT_FALSE(parsed.text.contains(Str("platform")));
    }
}

TEST_F(CommandLineTest, VersionNamesTheProgramAndItsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const ParsedCommandLine parsed = Parse({Str(option)});
        ASSERT_EQ(parsed.outcome, Outcome::kVersion);
        // MOJI_VERSION must be a string literal, as it is joined to its neighbours at compile
        // time. Unlike an error line, this text ends in a newline, and the whole of it is
        // compared.
        EXPECT_EQ(parsed.text, Str("moji " MOJI_VERSION "\n"));
    }
}

}  // namespace
