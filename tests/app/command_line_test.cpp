// The command line read into this run's choices: every option with good values, every kind
// of bad input with the one line that reports it, the help and the version.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/command_line.h"

namespace {

using Outcome = ParsedCommandLine::Outcome;

ParsedCommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/games/moji"));
    return ParseCommandLine(arguments);
}

QString Str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class CommandLineTest : public ::testing::Test {
  protected:
    QTemporaryDir scratch;
    QString ClassFile() const { return scratch.filePath(QStringLiteral("class.rnk")); }
};

TEST_F(CommandLineTest, GoodOptionsSetTheirChoicesAndLeaveTheRestUnset) {
    struct Want {
        std::optional<Int16> level;
        std::optional<Int16> form;
        std::optional<Int32> board;
        std::optional<bool> clearableOnly;
        bool fullScreen = false;
        QString language;
    };
    const struct {
        QStringList arguments;
        Want want;
    } cases[] = {
        {{}, {}},
        {{Str("--level"), Str("練習")}, {Int16{1}}},
        {{Str("--level"), Str("上級")}, {Int16{4}}},
        {{Str("--level=中級")}, {Int16{3}}},
        {{Str("--level"), Str("0")}, {Int16{1}}},
        {{Str("-level"), Str("3")}, {Int16{4}}},
        {{Str("--level"), Str("1"), Str("--level"), Str("2")}, {Int16{3}}},  // the last one
        {{Str("--form"), Str("0")}, {std::nullopt, Int16{0}}},
        {{Str("--form"), Str("4")}, {std::nullopt, Int16{4}}},
        {{Str("--board"), Str("1")}, {std::nullopt, std::nullopt, Int32{1}}},
        {{Str("--board"), Str("999999")}, {std::nullopt, std::nullopt, Int32{999999}}},
        {{Str("--clearable")}, {std::nullopt, std::nullopt, std::nullopt, true}},
        {{Str("--any-board")}, {std::nullopt, std::nullopt, std::nullopt, false}},
        {{Str("--fullscreen")}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true}},
        {{Str("--lang"), Str("en")},
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, Str("en")}},
        {{Str("--lang"), Str("ja")},
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, Str("ja")}},
        // Qt's own options are the application's, not ours to refuse.
        {{Str("-platform"), Str("offscreen"), Str("-style"), Str("fusion"), Str("-reverse")}, {}},
        {{Str("--level"), Str("初級"), Str("--form"), Str("2"), Str("--board"), Str("123456"),
          Str("--clearable"), Str("--fullscreen")},
         {Int16{2}, Int16{2}, Int32{123456}, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ParsedCommandLine parsed = Parse(c.arguments);
        ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
        const CommandLineOptions& o = parsed.options;
        EXPECT_EQ(o.choices.level, c.want.level);
        EXPECT_EQ(o.choices.expressionForm, c.want.form);
        EXPECT_EQ(o.choices.boardNumber, c.want.board);
        EXPECT_EQ(o.choices.clearableOnly, c.want.clearableOnly);
        EXPECT_EQ(o.fullScreen, c.want.fullScreen);
        EXPECT_EQ(o.language, c.want.language);
        EXPECT_TRUE(o.rankingPath.isEmpty());
    }
}

TEST_F(CommandLineTest, RankingFileMayBeNewInAnExistingFolder) {
    const ParsedCommandLine parsed = Parse({Str("--ranking"), ClassFile()});
    ASSERT_EQ(parsed.outcome, Outcome::kRun) << parsed.text.toStdString();
    EXPECT_EQ(parsed.options.rankingPath, ClassFile());
}

TEST_F(CommandLineTest, BadInputIsOneLineNamingTheOptionAndWhatItAccepts) {
    const QString missing = scratch.filePath(QStringLiteral("no such folder"));
    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{Str("--speed"), Str("3")},
         Str("moji: unknown option '--speed'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --fullscreen, --lang, --help and --version")},
        {{Str("-x")},
         Str("moji: unknown option '-x'; the options are --level, --form, --board, "
             "--clearable, --any-board, --ranking, --fullscreen, --lang, --help and --version")},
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
        {{Str("class.rnk")},
         Str("moji: unexpected argument 'class.rnk'; moji takes options only (see --help)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ParsedCommandLine parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.outcome, Outcome::kError);
        EXPECT_EQ(parsed.text, c.line);
        EXPECT_FALSE(parsed.text.contains(QLatin1Char('\n')));
    }
}

TEST_F(CommandLineTest, HelpListsTheGameOptionsAndNotQtOwn) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ParsedCommandLine parsed = Parse({Str(option), Str("--level"), Str("9")});
        ASSERT_EQ(parsed.outcome, Outcome::kHelp);
        EXPECT_TRUE(parsed.text.startsWith(Str("Usage: moji [options]\n")));
        for (const char* name :
             {"--level <LEVEL>", "--form <FORM>", "--board <N>", "--clearable", "--any-board",
              "--ranking <FILE>", "--fullscreen", "--lang <LANG>", "--version"})
            EXPECT_TRUE(parsed.text.contains(Str(name))) << name;
        EXPECT_FALSE(parsed.text.contains(Str("platform")));
    }
}

TEST_F(CommandLineTest, VersionNamesTheProgramAndItsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const ParsedCommandLine parsed = Parse({Str(option)});
        ASSERT_EQ(parsed.outcome, Outcome::kVersion);
        EXPECT_EQ(parsed.text, Str("moji " MOJI_VERSION "\n"));
    }
}

}  // namespace
