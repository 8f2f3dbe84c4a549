// The menu entry's action for teachers, run as the desktop runs it: its command line opens
// the class window on the class folder of the player's settings, and with none set says
// in one line where to set one, with status 2.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kActionGroup = QStringLiteral("Desktop Action class-record");

// The value of `key` in `group` of the desktop entry file at `path`; empty when either is
// missing.
QString DesktopValue(const QString& path, const QString& group, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QString current;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (current == group && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

// An X server of its own for a test, on a display it chooses itself; none when Xvfb is
// missing or does not start.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1024x768x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // Xvfb writes its display's number once it takes connections.
        if (server_.waitForReadyRead(10000))
            name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    }
    ~VirtualDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    QString Name() const { return name_; }

  private:
    QProcess server_;
    QString name_;
};

// Runs xdotool with `arguments`, for ten seconds at most; its exit status, -1 when it did
// not end in time.
int Xdotool(const QString& display, const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return -1;
    }
    return xdotool.exitStatus() == QProcess::NormalExit ? xdotool.exitCode() : -1;
}

class DesktopActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        const QString entry = QStringLiteral(MOJI_DESKTOP_FILE);
        ASSERT_EQ(DesktopValue(entry, QStringLiteral("Desktop Entry"), QStringLiteral("Actions")),
                  QStringLiteral("class-record;"));
        EXPECT_EQ(DesktopValue(entry, kActionGroup, QStringLiteral("Name")),
                  QStringLiteral("Class Record"));
        EXPECT_EQ(DesktopValue(entry, kActionGroup, QStringLiteral("Name[ja]")),
                  QStringLiteral("クラスの記録"));
        const QString exec = DesktopValue(entry, kActionGroup, QStringLiteral("Exec"));
        // Without quotes or field codes, the desktop splits the line at its spaces.
        ASSERT_FALSE(exec.isEmpty());
        ASSERT_FALSE(exec.contains(QLatin1Char('"')) || exec.contains(QLatin1Char('%')))
            << exec.toStdString();
        arguments = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The program named is the game, found where it is installed as the desktop finds it.
        const QString found = QStandardPaths::findExecutable(
            arguments.takeFirst(), {QFileInfo(QStringLiteral(MOJI_BINARY)).absolutePath()});
        ASSERT_EQ(QFileInfo(found).canonicalFilePath(),
                  QFileInfo(QStringLiteral(MOJI_BINARY)).canonicalFilePath());
        program = found;
        ASSERT_TRUE(QDir().mkpath(ConfigHome()));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("runtime"))));
        QFile(home.filePath(QStringLiteral("runtime")))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    }

    QString ConfigHome() const { return home.filePath(QStringLiteral("config")); }
    QString SettingsFile() const { return ConfigHome() + QStringLiteral("/Velmora/moji.conf"); }

    // The action's command started on `platform` (and `display`), with the settings of
    // this test's home only.
    void Start(QProcess& moji, const QString& platform, const QString& display = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc-xdg")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // the game's Japanese
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        moji.setProcessEnvironment(env);
        moji.start(program, arguments);
    }

    QTemporaryDir home;
    QString program;
    QStringList arguments;
};

TEST_F(DesktopActionTest, WithoutAClassFolderSaysWhereToSetOneAndEndsWithTwo) {
    QProcess moji;
    // No window may open: a display platform that does not exist would end the run otherwise.
    Start(moji, QStringLiteral("no-such-platform"));
    ASSERT_TRUE(moji.waitForFinished(20000));
    EXPECT_EQ(moji.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(moji.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(moji.readAllStandardError()),
              QStringLiteral("moji: --teacher needs a class folder: run it with --class DIR, or "
                             "set folder=DIR under [class] in %1 (or, for every user, %2)\n")
                  .arg(SettingsFile(), home.filePath(QStringLiteral("etc-xdg/Velmora/moji.conf"))));
    EXPECT_EQ(moji.readAllStandardOutput(), QByteArray());
}

TEST_F(DesktopActionTest, WithTheSettingsClassFolderOpensTheClassWindow) {
    const QString folder = home.filePath(QStringLiteral("class"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
    QFile settings(SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[class]\nfolder=" + QFile::encodeName(folder) + "\n");
    settings.close();

    VirtualDisplay display;
    if (display.Name().isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool: scripts/install-deps.sh test";
    QProcess moji;
    Start(moji, QStringLiteral("xcb"), display.Name());
    ASSERT_TRUE(moji.waitForStarted());
    const QString pid = QString::number(moji.processId());
    EXPECT_EQ(Xdotool(display.Name(),
                      {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--sync"),
                       QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                       QStringLiteral("--name"), QStringLiteral("^クラスの記録$")}),
              0)
        << "no class window: " << moji.readAllStandardError().toStdString();
    // The class window on its own, not the game's.
    EXPECT_EQ(Xdotool(display.Name(), {QStringLiteral("search"), QStringLiteral("--all"),
                                       QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                       pid, QStringLiteral("--name"), QStringLiteral("Orvane")}),
              1);
    EXPECT_EQ(moji.state(), QProcess::Running);
    moji.terminate();
    if (!moji.waitForFinished(5000)) {
        moji.kill();
        moji.waitForFinished();
    }
    EXPECT_EQ(moji.readAllStandardError(), QByteArray());
}

}  // namespace
