// A class folder made as the administrator is told to, shared by two pupils and read by a
// teacher, each a process of their own unprivileged user: each pupil's file is theirs, the
// teachers' and 0640; no pupil reads, changes or removes another's; a file planted at a
// pupil's name by the other is never written and is told once; and games played while the
// folder was away arrive with the next run that reaches it, once; and the teacher reads every
// pupil's file and lists the files planted beside them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "classroom/pupil/class_reach.h"
#include "classroom/teacher/pupil_file.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/support/others_scratch.h"

using ::testing::SizeIs;

namespace {

constexpr gid_t kTeachers = 61000;

struct User {
    uid_t id;  // user and own group; no account, so the login name is $USER
    const char* name;
};
const User kAoi{61001, "aoi"};
const User kRen{61002, "ren"};
const User kTeacher{61003, "sensei"};

struct UserRun {
    int exitCode = -1;
    QString output;
};

// `command` as `user`, in the teachers' group when `teacher`.
UserRun RunAs(const User& user, const QStringList& command, bool teacher = false) {
    const QString id = QString::number(user.id);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USER"), QLatin1String(user.name));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                            teacher ? QStringLiteral("--groups=%1").arg(kTeachers)
                                    : QStringLiteral("--clear-groups")} +
                    command);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromLocal8Bit(child.readAll())};
}

// The folder as the README has the administrator make it, and a home for each pupil's own
// record, in a scratch directory they may enter; none where no such directory can be made
// (see WhyNot).
class ClassFolder {
  public:
    ClassFolder() : scratch_("moji-class") {
        if (!scratch_.IsValid())
            return;
        EXPECT_EQ(
            QProcess::execute(QStringLiteral("install"), {"-d", "-m", "3753", "-o", "root", "-g",
                                                          QString::number(kTeachers), Dir()}),
            0);
        for (const User& pupil : {kAoi, kRen}) {
            const QByteArray home = QFile::encodeName(Home(pupil));
            EXPECT_EQ(mkdir(home.constData(), 0700), 0);
            EXPECT_EQ(chown(home.constData(), pupil.id, pupil.id), 0);
        }
    }

    bool IsValid() const { return scratch_.IsValid(); }
    std::string WhyNot() const { return scratch_.WhyNot().toStdString(); }
    QString Dir() const { return scratch_.FilePath(QStringLiteral("class")); }
    QString Home(const User& pupil) const {
        return scratch_.FilePath(QStringLiteral("home-") + QLatin1String(pupil.name));
    }
    QString History(const User& pupil) const {
        return Home(pupil) + QStringLiteral("/history.sqlite");
    }
    QString File(const User& pupil) const {
        return Dir() + QLatin1Char('/') + QLatin1String(pupil.name) + QStringLiteral(".mojiclass");
    }
    QString Away() const { return Dir() + QStringLiteral(".away"); }
    QString Planted(const char* name) const {
        return Dir() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".mojiclass");
    }

    // `games` games of the pupil's, and what the run said; under a umask that would keep
    // the file from the teachers.
    UserRun Play(const User& pupil, int games) const {
        static const QString program = ProgramOthersCanRun(QStringLiteral(MOJI_CLASS_PUPIL));
        return RunAs(pupil, {QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("umask 077; exec \"$0\" \"$@\""), program,
                             History(pupil), Dir(), QString::number(games)});
    }

  private:
    ScratchForOthers scratch_;
};

QString Said(ClassReach reach, int told) {
    return QStringLiteral("reach %1 told %2\n").arg(static_cast<int>(reach)).arg(told);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Shell(const QString& script) {
    return {QStringLiteral("sh"), QStringLiteral("-c"), script};
}

TEST(SharedClassFolderTest, EachPupilsFileIsTheirsAndTheTeachersAloneAndNoPupilTouchesAnothers) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils and a teacher";
    ClassFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    for (const User& pupil : {kAoi, kRen}) {
        const UserRun run = folder.Play(pupil, 2);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(run.output, Said(ClassReach::Reached, 0));
        struct stat status {};
        ASSERT_EQ(lstat(QFile::encodeName(folder.File(pupil)).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, pupil.id);
        EXPECT_EQ(status.st_gid, kTeachers);
        EXPECT_EQ(status.st_mode, S_IFREG | 0640u);
        EXPECT_EQ(FileLines(folder.File(pupil)).at("games"),
                  FileLines(folder.History(pupil)).at("games"));
        EXPECT_THAT(FileLines(folder.File(pupil)).at("games"), SizeIs(2));
    }
    const QString aois = folder.File(kAoi);
    const QByteArray before = ReadBytes(aois);
    EXPECT_NE(RunAs(kRen, {"cat", aois}).exitCode, 0) << "ren reads aoi's file";
    EXPECT_NE(RunAs(kRen, Shell("echo x >> '" + aois + "'")).exitCode, 0) << "ren changes it";
    EXPECT_NE(RunAs(kRen, {"rm", "-f", aois}).exitCode, 0) << "ren removes it";
    EXPECT_NE(RunAs(kRen, {"mv", aois, folder.Dir() + "/x"}).exitCode, 0) << "ren moves it";
    EXPECT_NE(RunAs(kRen, {"ls", folder.Dir()}).exitCode, 0) << "ren lists the folder";
    EXPECT_EQ(ReadBytes(aois), before);

    const UserRun listed = RunAs(kTeacher, {"ls", folder.Dir()}, true);
    EXPECT_EQ(listed.output, "aoi.mojiclass\nren.mojiclass\n");
    for (const User& pupil : {kAoi, kRen}) {
        const UserRun read =
            RunAs(kTeacher, Shell("cat '" + folder.File(pupil) + "' | wc -c"), true);
        EXPECT_EQ(read.output.trimmed().toLongLong(), ReadBytes(folder.File(pupil)).size());
        EXPECT_NE(RunAs(kTeacher, {"rm", "-f", folder.File(pupil)}, true).exitCode, 0);
    }
}

TEST(SharedClassFolderTest, AFilePlantedAtAPupilsNameByAnotherIsNeverWrittenAndToldOnce) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils";
    ClassFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    const QString aois = folder.File(kAoi);
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s bytes > '" + aois + "'")).exitCode, 0);
    const QByteArray planted = ReadBytes(aois);

    const UserRun run = folder.Play(kAoi, 2);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.output, Said(ClassReach::OthersFile, 1)) << "told once over two games";
    EXPECT_EQ(ReadBytes(aois), planted);
    EXPECT_THAT(FileLines(folder.History(kAoi)).at("games"), SizeIs(2)) << "aoi's own record";

    // A journal planted beside aoi's own file would be rolled back into it.
    ASSERT_TRUE(QFile::remove(aois));
    ASSERT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    const QByteArray aoisOwn = ReadBytes(aois);
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s pages > '" + aois + "-journal'")).exitCode, 0);
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::OthersFile, 1));
    EXPECT_EQ(ReadBytes(aois), aoisOwn);
}

TEST(SharedClassFolderTest, GamesPlayedWhileTheFolderWasAwayArriveLaterOnce) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as a pupil";
    ClassFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    ASSERT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    ASSERT_EQ(rename(QFile::encodeName(folder.Dir()).constData(),
                     QFile::encodeName(folder.Away()).constData()),
              0);
    EXPECT_EQ(folder.Play(kAoi, 2).output, Said(ClassReach::Unreachable, 0));
    EXPECT_THAT(FileLines(folder.History(kAoi)).at("games"), SizeIs(3));
    ASSERT_EQ(rename(QFile::encodeName(folder.Away()).constData(),
                     QFile::encodeName(folder.Dir()).constData()),
              0);

    EXPECT_EQ(folder.Play(kAoi, 0).output, Said(ClassReach::Reached, 0)) << "caught up at start";
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    const auto copied = FileLines(folder.File(kAoi));
    EXPECT_EQ(copied.at("games"), FileLines(folder.History(kAoi)).at("games"));
    EXPECT_THAT(copied.at("games"), SizeIs(4));
    EXPECT_EQ(copied.at("mistakes"), FileLines(folder.History(kAoi)).at("mistakes"));
    EXPECT_THAT(copied.at("mistakes"), SizeIs(4)) << "each game's mistake once";
}

// The teacher reads through the group alone: no file of the folder is theirs, and they may not
// write into it, so a reading that made a journal or took a write lock would fail here. What
// another pupil plants is listed with who made it, and hides no one.
TEST(SharedClassFolderTest, TheTeacherReadsEveryPupilsFileAndListsWhatWasPlanted) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils and a teacher";
    ClassFolder folder;
    if (!folder.IsValid())
        GTEST_SKIP() << folder.WhyNot();
    ASSERT_EQ(folder.Play(kAoi, 2).output, Said(ClassReach::Reached, 0));
    ASSERT_EQ(folder.Play(kRen, 1).output, Said(ClassReach::Reached, 0));
    // Ren plants a file under the teacher's name, a link under a pupil's yet to come, an
    // empty journal beside aoi's file, and aoi's name in capitals.
    const QString sensei = folder.Planted("sensei");
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s bytes > '" + sensei + "'")).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"ln", "-s", folder.File(kAoi), folder.Planted("kai")}).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"touch", folder.File(kAoi) + "-journal"}).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"cp", folder.File(kRen), folder.Dir() + "/aoi.MOJICLASS"}).exitCode, 0);

    static const QString program = ProgramOthersCanRun(QStringLiteral(MOJI_CLASS_TEACHER));
    const auto login = [](const User& u) { return QStringLiteral("%1=%2").arg(u.id).arg(u.name); };
    const UserRun read =
        RunAs(kTeacher, {program, folder.Dir(), login(kAoi), login(kRen), login(kTeacher)}, true);
    ASSERT_EQ(read.exitCode, 0) << read.output.toStdString();
    const int notAPupils = static_cast<int>(PupilFileFault::NotAPupils);
    EXPECT_EQ(read.output, QStringLiteral("pupil aoi games 2\n"
                                          "pupil ren games 1\n"
                                          "skipped aoi.MOJICLASS %3 ren\n"
                                          "skipped aoi.mojiclass-journal %3 ren\n"
                                          "skipped kai.mojiclass %1\n"
                                          "skipped sensei.mojiclass %2 ren\n")
                               .arg(static_cast<int>(PupilFileFault::Link))
                               .arg(static_cast<int>(PupilFileFault::OtherOwner))
                               .arg(notAPupils));
    QStringList left = RunAs(kTeacher, {"ls", folder.Dir()}, true)
                           .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    left.sort();
    EXPECT_EQ(left, (QStringList{"aoi.MOJICLASS", "aoi.mojiclass", "aoi.mojiclass-journal",
                                 "kai.mojiclass", "ren.mojiclass", "sensei.mojiclass"}))
        << "the reading left nothing in the folder";
}

}  // namespace
