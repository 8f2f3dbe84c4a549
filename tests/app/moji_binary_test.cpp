// The program itself with good and bad options: the help and version on standard output
// with status 0, a bad option as one line on standard error with status 2, no display as
// one line with status 1. The bad and the help runs are given a display platform that
// does not exist, so that any window, or Qt's start, would end them otherwise.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The initial values stand for a run that did not finish: RunMoji returns them untouched after a
// timeout, so a check for NormalExit or for a status of 0, 1 or 2 fails.
struct ChildRun {
    int status = -1;
    QProcess::ExitStatus how = QProcess::CrashExit;
    QString out;
    QString err;
};

// `environment` changes the variables: "NAME=value" sets one, "NAME" alone takes it away.
ChildRun RunMoji(const QStringList& arguments, const QString& platform, const QString& home,
                 const QStringList& environment = {}) {
    QProcess moji;
    // Begins with the tester's environment, then moves the home and settings folders into the
    // scratch one, so that neither a player's nor a school's real settings can add a warning or a
    // default. The caller's changes come last and can therefore override any of these.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QStringLiteral("/etc-xdg"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    for (const QString& change : environment) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        // "DISPLAY=" sets an empty variable while "DISPLAY" removes it; the test for a display
        // that is not set uses the second form.
        if (change.contains(QLatin1Char('=')))
            env.insert(name, change.section(QLatin1Char('='), 1));
        else
            env.remove(name);
    }
    moji.setProcessEnvironment(env);
    moji.start(QStringLiteral(MOJI_BINARY), arguments);
    ChildRun run;
    // Also false when the program could not be started. After the kill, the second wait lets the
    // process end before the QProcess object is destroyed.
    if (!moji.waitForFinished(20000)) {
        moji.kill();
        moji.waitForFinished();
        return run;
    }
    run.status = moji.exitCode();
    run.how = moji.exitStatus();
    // Both streams are read in the local 8-bit encoding, so the Japanese level names match only if
    // the child wrote them in the same one.
    run.out = QString::fromLocal8Bit(moji.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(moji.readAllStandardError());
    return run;
}

const QString kNoPlatform = QStringLiteral("no-such-platform");

// With a platform that cannot load, a status of 0 shows that both texts are printed before Qt's
// graphical start.
TEST(MojiBinary, HelpAndVersionPrintAndEndWithZero) {
    QTemporaryDir home;
    const ChildRun help = RunMoji({QStringLiteral("--help")}, kNoPlatform, home.path());
    EXPECT_EQ(help.how, QProcess::NormalExit);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: moji [options]\n")))
        << help.out.toStdString();
    EXPECT_EQ(help.err, QString());

    const ChildRun version = RunMoji({QStringLiteral("--version")}, kNoPlatform, home.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("moji " MOJI_VERSION "\n"));
}

TEST(MojiBinary, BadInputEndsWithTwoBeforeAnyWindow) {
    QTemporaryDir home;
    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{QStringLiteral("--level"), QStringLiteral("7")},
         QStringLiteral("moji: --level accepts 練習, 初級, 中級, 上級 or 0-3, not '7'\n")},
        {{QStringLiteral("--colour")},
         QStringLiteral("moji: unknown option '--colour'; the options are --level, --form, "
                        "--board, --clearable, --any-board, --ranking, --class, --teacher, "
                        "--fullscreen, --lang, "
                        "--help and --version\n")},
        {{QStringLiteral("--ranking"), home.filePath(QStringLiteral("none/moji.rnk"))},
         QStringLiteral("moji: --ranking accepts a file in an existing folder; '%1' does not "
                        "exist\n")
             .arg(home.filePath(QStringLiteral("none")))},
        {{QStringLiteral("--any-board"), QStringLiteral("--clearable")},
         QStringLiteral("moji: --clearable and --any-board exclude each other; give one of "
                        "them\n")},
        {{QStringLiteral("--teacher")},
         // The settings files as Qt finds them, under XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
         QStringLiteral("moji: --teacher needs a class folder: run it with --class DIR, or set "
                        "folder=DIR under [class] in %1/.config/Velmora/moji.conf (or, for every "
                        "user, %1/etc-xdg/Velmora/moji.conf)\n")
             .arg(home.path())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ChildRun run = RunMoji(c.arguments, kNoPlatform, home.path());
        EXPECT_EQ(run.how, QProcess::NormalExit);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.line);
        EXPECT_EQ(run.out, QString());
    }
}

// Without a display to open, or with a display platform Qt does not have, the run ends in
// Qt's start with one line naming it, and status 1.
TEST(MojiBinary, NoDisplayEndsWithOneLineAndOne) {
    QTemporaryDir home;
    // Names without "=", which RunMoji takes away, so the tester's own desktop session has no say
    // in which display is tried.
    const QStringList noSession = {QStringLiteral("WAYLAND_DISPLAY"),
                                   QStringLiteral("XDG_SESSION_TYPE")};
    // In the first row the environment names offscreen, which would start; if -platform were
    // ignored, the game would run until the timeout. In the third, ":4712" from the option must
    // win over ":4711" from the variable. The X11 rows count on no server listening at these
    // numbers.
    const struct {
        QStringList arguments;
        QString platform;
        QStringList environment;
        QString line;  // its start, where Qt names its platforms after it
    } cases[] = {
        {{QStringLiteral("-platform"), QStringLiteral("bogus")},
         QStringLiteral("offscreen"),
         {},
         QStringLiteral("moji: cannot start the display platform 'bogus'; the platforms are ")},
        {{},
         QStringLiteral("xcb"),
         noSession + QStringList{QStringLiteral("DISPLAY=:4711")},
         QStringLiteral("moji: cannot open the display ':4711'\n")},
        {{QStringLiteral("-display"), QStringLiteral(":4712")},
         QStringLiteral("xcb"),
         noSession + QStringList{QStringLiteral("DISPLAY=:4711")},
         QStringLiteral("moji: cannot open the display ':4712'\n")},
        {{},
         QStringLiteral("xcb"),
         noSession + QStringList{QStringLiteral("DISPLAY")},
         QStringLiteral("moji: cannot open a display: DISPLAY is not set\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const ChildRun run = RunMoji(c.arguments, c.platform, home.path(), c.environment);
        EXPECT_EQ(run.how, QProcess::NormalExit);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(c.line)) << run.err.toStdString();
        // Just one newline means that Qt's own longer message is not printed beside the program's
        // line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

// Good options start the game, which runs until it is ended.
TEST(MojiBinary, GoodOptionsStartTheGame) {
    QTemporaryDir home;
    // RunMoji is no use here, as it waits for an end and treats a long run as a failure, while
    // this test wants the game still running.
    QProcess moji;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform opens windows without a display, so the game can start on a machine
    // that has none.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    moji.setProcessEnvironment(env);
    moji.start(
        QStringLiteral(MOJI_BINARY),
        {QStringLiteral("--level"), QStringLiteral("上級"), QStringLiteral("--board"),
         QStringLiteral("123456"), QStringLiteral("--clearable"), QStringLiteral("--ranking"),
         home.filePath(QStringLiteral("class.rnk")), QStringLiteral("--fullscreen")});
    // Has to come before the next check: waitForFinished also returns false for a process that
    // never started, which would pass for a running game.
    ASSERT_TRUE(moji.waitForStarted());
    // False means still running after 1.5 seconds, the wanted result. If the game ended early, its
    // error output is shown.
    EXPECT_FALSE(moji.waitForFinished(1500)) << moji.readAllStandardError().toStdString();
    moji.kill();
    moji.waitForFinished();
}

}  // namespace
