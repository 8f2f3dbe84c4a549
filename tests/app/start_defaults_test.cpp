// The school's defaults in the system-wide settings file, the player's own file over them
// and the command line over both; values that cannot be used are left out.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "app/start_defaults.h"
#include "history/record/history_location.h"
#include "ranking/ranking_location.h"
#include "ui/main_window/player_settings.h"

namespace {

// The system's and the player's settings folders moved into a scratch folder, with the
// files of both written as an administrator and a player would write them.
class StartDefaultsTest : public ::testing::Test {
  protected:
    // QSettings builds its file name from these two names, so they must match the
    // Velmora/moji.conf that Write puts together by hand. They are set before a test makes its
    // first QSettings, which reads them when constructed.
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationName(QStringLiteral("moji"));
        UseFolders(QString());
    }

    // Folders of their own for one case of a table: QSettings keeps a file it has read and
    // may take a rewritten file of the same size in the same instant for unchanged.
    void UseFolders(const QString& suffix) {
        // The suffix is stored first because Folder appends it to both paths below. The paths are
        // process-wide and reach only QSettings objects made afterwards, so a test must call this
        // before it constructs its settings.
        suffix_ = suffix;
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, Folder("etc-xdg"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder("home-config"));
    }

    // With the suffix "-3", "etc-xdg" becomes etc-xdg-3 in the scratch folder; with none it stays
    // etc-xdg. Only the path is made, so a name that nothing writes to stands for a folder that
    // does not exist.
    QString Folder(const char* name) const {
        return scratch.filePath(QLatin1String(name) + suffix_);
    }

    // Replaces the whole file. The QFile closes and flushes as it leaves scope, so settings
    // constructed after the call find the complete text. A failed ASSERT leaves this helper and
    // not the test that called it.
    void Write(const char* folder, const QByteArray& text) {
        const QString dir = Folder(folder) + QStringLiteral("/Velmora");
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/moji.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void WriteSystem(const QByteArray& text) { Write("etc-xdg", text); }
    void WritePlayer(const QByteArray& text) { Write("home-config", text); }

    // Carries no suffix and creates nothing: the folder exists, the file does not until a test
    // opens it for writing.
    QString ClassFile() const { return scratch.filePath(QStringLiteral("class.rnk")); }

    QTemporaryDir scratch;
    QString suffix_;
};

TEST_F(StartDefaultsTest, TheSystemFileGivesTheDefaults) {
    // The file counts levels from 0 and the choice from 1: 中級 is the third of 練習, 初級, 中級, 上級, so 2
    // in the file's numbers and 3 as the choice. The form is not shifted, 3 stays 3.
    WriteSystem("[deal]\nlevel=中級\nform=3\nclearableOnly=true\n[ranking]\nfile=" +
                ClassFile().toUtf8() + "\n");
    QSettings settings;
    const StartDefaults defaults = ReadStartDefaults(settings);
    EXPECT_EQ(defaults.choices.level, 3);
    EXPECT_EQ(defaults.choices.expressionForm, 3);
    EXPECT_EQ(defaults.rankingPath, ClassFile());
    EXPECT_TRUE(defaults.warnings.isEmpty()) << defaults.warnings.join('\n').toStdString();
    // The main window reads this one through the same settings.
    EXPECT_TRUE(settings.value(QStringLiteral("deal/clearableOnly")).toBool());
}

TEST_F(StartDefaultsTest, NothingSetLeavesTheGameOwnStart) {
    // Neither settings file has been written in this test's new scratch folder, so whatever
    // ChooseStartRun returns comes from its own fallbacks.
    QSettings settings;
    const StartRun run = ChooseStartRun(CommandLineOptions(), settings);
    EXPECT_FALSE(run.choices.level);
    EXPECT_FALSE(run.choices.expressionForm);
    EXPECT_FALSE(run.choices.clearableOnly);
    EXPECT_FALSE(run.choices.boardNumber);
    EXPECT_TRUE(run.rankingPath.endsWith(QStringLiteral("moji.rnk")));
    EXPECT_FALSE(run.choices.classRanking) << "the player's own ranking is no class's";
}

TEST_F(StartDefaultsTest, ThePlayerFileOverridesTheSystemAndTheCommandLineBoth) {
    WriteSystem("[deal]\nlevel=上級\nform=1\nclearableOnly=true\n[ranking]\nfile=" +
                ClassFile().toUtf8() + "\n");
    // The player's file leaves out form and ranking, which shows that the files are merged key by
    // key: those two still come from the school. Level 0 here is choice 1, where the school's 上級
    // would give 4.
    WritePlayer("[deal]\nlevel=0\nclearableOnly=false\n");
    QSettings settings;
    const StartRun fromFiles = ChooseStartRun(CommandLineOptions(), settings);
    EXPECT_EQ(fromFiles.choices.level, 1) << "the player's own level";
    EXPECT_EQ(fromFiles.choices.expressionForm, 1) << "the school's form";
    EXPECT_EQ(fromFiles.rankingPath, ClassFile());
    EXPECT_TRUE(fromFiles.choices.classRanking) << "the school's ranking is the class's";
    // A false the player wrote counts as a set value and hides the school's true; it is not
    // treated as a missing key.
    EXPECT_FALSE(settings.value(QStringLiteral("deal/clearableOnly")).toBool());

    // The values here differ from what the files gave: level 2 against 1, form 4 against 1, true
    // against false, and another ranking file. A choice taken from the wrong source would
    // therefore show.
    CommandLineOptions commandLine;
    commandLine.choices.level = 2;
    commandLine.choices.expressionForm = 4;
    commandLine.choices.clearableOnly = true;
    commandLine.choices.boardNumber = 42;
    commandLine.rankingPath = scratch.filePath(QStringLiteral("today.rnk"));
    const StartRun run = ChooseStartRun(commandLine, settings);
    EXPECT_EQ(run.choices.level, 2);
    EXPECT_EQ(run.choices.expressionForm, 4);
    EXPECT_EQ(run.choices.clearableOnly, true);
    EXPECT_EQ(run.choices.boardNumber, 42);
    EXPECT_EQ(run.rankingPath, commandLine.rankingPath);
    EXPECT_TRUE(run.choices.classRanking);
    // A class's shared ranking does not gather the players' own records beside it.
    EXPECT_EQ(run.historyPath,
              DefaultHistoryPath(IsInstalledProgram(QCoreApplication::applicationDirPath())));
    // Compares the folders as well, since a history file beside the shared ranking would be wrong
    // even if it were the default path.
    EXPECT_NE(QFileInfo(run.historyPath).path(), QFileInfo(commandLine.rankingPath).path());
}

TEST_F(StartDefaultsTest, TheClassFolderComesFromTheFilesUnlessTheCommandLineNamesOne) {
    // The space checks that a path is read whole without quotes. The folder is never created, as
    // when a school's server cannot be reached at the start.
    const QString school = Folder("server") + QStringLiteral("/class 3-2");
    WriteSystem("[class]\nfolder=" + school.toUtf8() + "\n");
    QSettings settings;
    EXPECT_EQ(ChooseStartRun(CommandLineOptions(), settings).classFolders, QStringList{school})
        << "a folder not reached yet is kept";
    CommandLineOptions commandLine;
    // The command line's list replaces the folder from the file and is not joined to it.
    commandLine.classFolders = {Folder("today")};
    commandLine.teacher = true;
    const StartRun run = ChooseStartRun(commandLine, settings);
    EXPECT_EQ(run.classFolders, commandLine.classFolders);
    EXPECT_TRUE(run.teacher);

    // This text is seven bytes shorter than the first, so the rewritten file is not one of equal
    // size that QSettings could take for unchanged.
    WriteSystem("[class]\nfolder=" + ClassFile().toUtf8() + "\n");
    // Leaves an empty file at the path. It has to exist: a path with nothing there would be kept
    // as a folder not reached yet, and no warning would come.
    QFile(ClassFile()).open(QIODevice::WriteOnly);
    QSettings withAFile;
    const StartDefaults defaults = ReadStartDefaults(withAFile);
    EXPECT_TRUE(defaults.classFolders.isEmpty()) << "a file is no folder";
    ASSERT_EQ(defaults.warnings.size(), 1);
    EXPECT_TRUE(defaults.warnings[0].startsWith(QStringLiteral("moji: settings: class/folder=")));
}

// A year group's folders in a list, read in place of the single folder; each that is no
// folder is left out with a warning.
TEST_F(StartDefaultsTest, AYearGroupsFoldersComeAsAList) {
    const QString a = Folder("server") + QStringLiteral("/7a");
    const QString b = Folder("server") + QStringLiteral("/7b");
    QFile(ClassFile()).open(QIODevice::WriteOnly);
    // QSettings splits an unquoted value at its commas and drops the spaces around them, giving
    // three entries. Two are missing folders and are kept, the third is a file and is warned
    // about; /elsewhere must not appear in the result.
    WriteSystem("[class]\nfolder=/elsewhere\nfolders=" + a.toUtf8() + ", " + b.toUtf8() + ", " +
                ClassFile().toUtf8() + "\n");
    QSettings settings;
    const StartDefaults defaults = ReadStartDefaults(settings);
    EXPECT_EQ(defaults.classFolders, (QStringList{a, b}));
    ASSERT_EQ(defaults.warnings.size(), 1);
    EXPECT_TRUE(defaults.warnings[0].startsWith(QStringLiteral("moji: settings: class/folders=")));
    EXPECT_EQ(ChooseStartRun(CommandLineOptions(), settings).classFolders, (QStringList{a, b}));
}

TEST_F(StartDefaultsTest, ValuesThatCannotBeUsedAreLeftOutWithAWarning) {
    // Three ways to be unusable: a number beyond 0-3, a word where a form's number belongs, and a
    // ranking file whose folder was never made.
    WriteSystem("[deal]\nlevel=5\nform=すべて\n[ranking]\nfile=" + Folder("gone").toUtf8() +
                "/moji.rnk\n");
    QSettings settings;
    const StartDefaults defaults = ReadStartDefaults(settings);
    EXPECT_FALSE(defaults.choices.level);
    EXPECT_FALSE(defaults.choices.expressionForm);
    EXPECT_TRUE(defaults.rankingPath.isEmpty());
    // An ASSERT, because the checks below index the list. They also fix its order: level, form,
    // then ranking file.
    ASSERT_EQ(defaults.warnings.size(), 3);
    EXPECT_EQ(defaults.warnings[0],
              QStringLiteral("moji: settings: deal/level=5 is not used; it accepts 練習, 初級, "
                             "中級, 上級 or 0-3"));
    EXPECT_TRUE(
        defaults.warnings[1].startsWith(QStringLiteral("moji: settings: deal/form=すべて")));
    EXPECT_TRUE(defaults.warnings[2].contains(QStringLiteral("ranking/file")));
    EXPECT_NE(ChooseStartRun(CommandLineOptions(), settings).rankingPath,
              Folder("gone") + QStringLiteral("/moji.rnk"));
}

// 解ける盤面だけ from either file: only true or false, 1 or 0, is read; any other value is
// reported once and leaves it off, as the game starts.
TEST_F(StartDefaultsTest, AnOnOffChoiceTakesTrueOrFalseOnly) {
    // QVariant's own toBool would turn "no", "off" and "maybe" into true, so the text itself has
    // to be checked. Case does not matter, as "True" shows. An empty value is warned about, while
    // a key that is absent is not, as the test of the explanations shows.
    const struct {
        const char* value;
        bool on;
        bool warned;
    } cases[] = {
        {"true", true, false},  {"false", false, false}, {"1", true, false},   {"0", false, false},
        {"True", true, false},  {"no", false, true},     {"off", false, true}, {"yes", false, true},
        {"maybe", false, true}, {"2", false, true},      {"", false, true},
    };
    // Counts across both passes, so the eleven rows get the suffixes -1 to -22 and no two cases
    // share a settings file.
    int n = 0;
    for (const bool playerFile : {false, true}) {
        for (const auto& c : cases) {
            UseFolders(QStringLiteral("-%1").arg(++n));
            SCOPED_TRACE(std::string(playerFile ? "player's file: " : "school's file: ") + c.value);
            const QByteArray text = QByteArray("[deal]\nclearableOnly=") + c.value + "\n";
            if (playerFile) {
                // The school's true lies beneath on purpose: an unusable value in the player's
                // file must give off and not fall through to the school's choice.
                WriteSystem("[deal]\nclearableOnly=true\n");
                WritePlayer(text);
            } else {
                WriteSystem(text);
                // An empty player's file sets no key, so the school's value is the one read.
                WritePlayer("");
            }
            QSettings settings;
            EXPECT_EQ(PlayerSettings(&settings).ClearableOnly(), c.on);
            const QStringList warnings = ReadStartDefaults(settings).warnings;
            if (c.warned) {
                ASSERT_EQ(warnings.size(), 1);
                // The value is quoted as it was written; for the empty one the message reads
                // "deal/clearableOnly= is not used".
                EXPECT_EQ(warnings[0], QStringLiteral("moji: settings: deal/clearableOnly=%1 "
                                                      "is not used; it accepts true or false "
                                                      "(1 or 0)")
                                           .arg(QLatin1String(c.value)));
            } else {
                EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            }
        }
    }
}

TEST_F(StartDefaultsTest, TheMistakeExplanationsTakeTrueOrFalseOnly) {
    WritePlayer("[help]\nexplainMistakes=no\n");
    QSettings settings;
    EXPECT_FALSE(PlayerSettings(&settings).ExplainMistakes());
    const QStringList warnings = ReadStartDefaults(settings).warnings;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("moji: settings: help/explainMistakes=no ")));
    // Each PlayerSettings here is a temporary over the same QSettings, so the next one can see
    // true only if the choice was kept in the settings. It takes the place of the "no", and with
    // that the warning goes.
    PlayerSettings(&settings).KeepExplainMistakes(true);
    EXPECT_TRUE(PlayerSettings(&settings).ExplainMistakes());
    EXPECT_TRUE(ReadStartDefaults(settings).warnings.isEmpty());
}

}  // namespace
