// A class folder made as the administrator is told to, shared by two pupils and read by a
// teacher, each a process of their own unprivileged user: each pupil's segments are theirs,
// the teachers' and 0640; no pupil reads, changes or removes another's; files another pupil
// makes at a pupil's names stop nothing, get none of the pupil's bytes however fast they come
// and go, and are told once; games played while the folder was away, read-only or full
// arrive with the next run that reaches it, once; and the teacher reads every pupil's file
// and lists the files planted beside them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "classroom/pupil/class_reach.h"
#include "classroom/teacher/pupil_file.h"
#include "tests/classroom/class_fixtures.h"
#include "tests/classroom/segment_lines.h"
#include "tests/support/others_scratch.h"
#include "tests/support/pupil_files.h"

using ::testing::IsEmpty;
using ::testing::MatchesRegex;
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

QStringList AsUser(const User& user, const QStringList& command, bool teacher) {
    const QString id = QString::number(user.id);
    return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                       teacher ? QStringLiteral("--groups=%1").arg(kTeachers)
                               : QStringLiteral("--clear-groups")} +
           command;
}

void StartAs(QProcess& child, const User& user, const QStringList& command, bool teacher) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USER"), QLatin1String(user.name));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"), AsUser(user, command, teacher));
}

// `command` as `user`, in the teachers' group when `teacher`.
UserRun RunAs(const User& user, const QStringList& command, bool teacher = false) {
    QProcess child;
    StartAs(child, user, command, teacher);
    if (!child.waitForFinished(120000)) {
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
        EXPECT_EQ(QProcess::execute(QStringLiteral("install"), MakeDir(Dir())), 0);
        for (const User& pupil : {kAoi, kRen}) {
            const QByteArray home = QFile::encodeName(Home(pupil));
            EXPECT_EQ(mkdir(home.constData(), 0700), 0);
            EXPECT_EQ(chown(home.constData(), pupil.id, pupil.id), 0);
        }
    }

    static QStringList MakeDir(const QString& dir) {
        return {"-d", "-m", "3753", "-o", "root", "-g", QString::number(kTeachers), dir};
    }

    bool IsValid() const { return scratch_.IsValid(); }
    std::string WhyNot() const { return scratch_.WhyNot().toStdString(); }
    QString Path(const QString& name) const { return scratch_.FilePath(name); }
    QString Dir() const { return scratch_.FilePath(QStringLiteral("class")); }
    QString Home(const User& pupil) const {
        return scratch_.FilePath(QStringLiteral("home-") + QLatin1String(pupil.name));
    }
    QString History(const User& pupil) const {
        return Home(pupil) + QStringLiteral("/history.sqlite");
    }
    // The name older games wrote the pupil's file under.
    QString Legacy(const User& pupil) const { return Planted(pupil.name); }
    QString Away() const { return Dir() + QStringLiteral(".away"); }
    QString Planted(const char* name, const char* suffix = "") const {
        return Dir() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".mojiclass") +
               QLatin1String(suffix);
    }
    PublishedLines Published(const User& pupil) const {
        return FolderLines(Dir(), QLatin1String(pupil.name));
    }
    QStringList Names() const {
        return QDir(Dir()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // `games` games of the pupil's, and what the run said; under a umask that would keep
    // the files from the teachers.
    // With `each`, every game is put into the folder before the next is played.
    UserRun Play(const User& pupil, int games, bool each = false) const {
        static const QString program = ProgramOthersCanRun(QStringLiteral(MOJI_CLASS_PUPIL));
        QStringList command = {QStringLiteral("sh"),
                               QStringLiteral("-c"),
                               QStringLiteral("umask 077; exec \"$0\" \"$@\""),
                               program,
                               History(pupil),
                               Dir(),
                               QString::number(games)};
        if (each)
            command << QStringLiteral("each");
        return RunAs(pupil, command);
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

struct stat StatusOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

void ExpectEachGameOnce(const ClassFolder& folder, const User& pupil, std::size_t games) {
    const PublishedLines published = folder.Published(pupil);
    EXPECT_EQ(published.tables, RecordLines(folder.History(pupil)));
    EXPECT_THAT(published.tables.at("games"), SizeIs(games));
    EXPECT_THAT(published.Twice(), IsEmpty());
}

#define SKIP_UNLESS_ROOT_AND(folder)                                 \
    if (geteuid() != 0)                                              \
        GTEST_SKIP() << "only root can act as pupils and a teacher"; \
    if (!(folder).IsValid())                                         \
    GTEST_SKIP() << (folder).WhyNot()

TEST(SharedClassFolderTest,
     EachPupilsSegmentsAreTheirsAndTheTeachersAloneAndNoPupilTouchesAnothers) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    for (const User& pupil : {kAoi, kRen}) {
        const UserRun run = folder.Play(pupil, 2);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(run.output, Said(ClassReach::Reached, 0));
        const PublishedLines published = folder.Published(pupil);
        ASSERT_THAT(published.segments, ::testing::Not(IsEmpty()));
        for (const QString& segment : published.segments) {
            const struct stat status = StatusOf(folder.Dir() + QLatin1Char('/') + segment);
            EXPECT_EQ(status.st_uid, pupil.id);
            EXPECT_EQ(status.st_gid, kTeachers);
            EXPECT_EQ(status.st_mode, S_IFREG | 0640u);
        }
        ExpectEachGameOnce(folder, pupil, 2);
    }
    const QString aois = folder.Dir() + QLatin1Char('/') + folder.Published(kAoi).segments[0];
    const QByteArray before = ReadBytes(aois);
    EXPECT_NE(RunAs(kRen, {"cat", aois}).exitCode, 0) << "ren reads aoi's segment";
    EXPECT_NE(RunAs(kRen, Shell("echo x >> '" + aois + "'")).exitCode, 0) << "ren changes it";
    EXPECT_NE(RunAs(kRen, {"rm", "-f", aois}).exitCode, 0) << "ren removes it";
    EXPECT_NE(RunAs(kRen, {"mv", aois, folder.Dir() + "/x"}).exitCode, 0) << "ren moves it";
    EXPECT_NE(RunAs(kRen, {"ls", folder.Dir()}).exitCode, 0) << "ren lists the folder";
    EXPECT_EQ(ReadBytes(aois), before);

    const QStringList listed =
        RunAs(kTeacher, {"ls", folder.Dir()}, true).output.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(listed, folder.Published(kAoi).segments + folder.Published(kRen).segments)
        << "nothing but the pupils' segments";
    EXPECT_THAT(listed.join(' ').toStdString(),
                MatchesRegex("((aoi|ren)\\.mojiclass\\.[0-9a-f]{16} ?)+"));
    for (const QString& name : listed) {
        const QString path = folder.Dir() + QLatin1Char('/') + name;
        const UserRun read = RunAs(kTeacher, Shell("cat '" + path + "' | wc -c"), true);
        EXPECT_EQ(read.output.trimmed().toLongLong(), ReadBytes(path).size());
        EXPECT_NE(RunAs(kTeacher, {"rm", "-f", path}, true).exitCode, 0);
    }
}

TEST(SharedClassFolderTest, AFilePlantedAtAPupilsNameStopsNothingIsNeverTouchedAndToldOnce) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    const QString older = folder.Legacy(kAoi);
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s bytes > '" + older + "'")).exitCode, 0);
    const QByteArray planted = ReadBytes(older);

    const UserRun run = folder.Play(kAoi, 2);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.output, Said(ClassReach::Planted, 1)) << "told once over two games";
    EXPECT_EQ(ReadBytes(older), planted);
    ExpectEachGameOnce(folder, kAoi, 2);

    // A journal beside the name older games wrote, which SQLite would have opened.
    ASSERT_TRUE(QFile::remove(older));
    ASSERT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    const QString journal = folder.Planted("aoi", "-journal");
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s pages > '" + journal + "'")).exitCode, 0);
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Planted, 1));
    EXPECT_EQ(ReadBytes(journal), QByteArray("ren's pages\n"));
    ExpectEachGameOnce(folder, kAoi, 4);
}

// Ren makes every name she can guess beside aoi's, as fast as she can, keeping whatever
// fills, while aoi plays.
TEST(SharedClassFolderTest, NamesPlantedOverAndOverBesideAPupilsGetNoByteOfTheirs) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    static const QString planter = ProgramOthersCanRun(QStringLiteral(MOJI_CLASS_PLANTER));
    const QString stop = folder.Path(QStringLiteral("stop"));
    QProcess ren;
    StartAs(ren, kRen,
            {planter, folder.Dir(), stop, "aoi.mojiclass", "aoi.mojiclass-journal",
             "aoi.mojiclass-wal", "aoi.mojiclass-shm"},
            false);
    ASSERT_TRUE(ren.waitForStarted());
    const UserRun run = folder.Play(kAoi, 200, true);
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(ren.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(ren.readAll());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("^made (\\d+) kept (\\d+)\n$")).match(said);
    ASSERT_TRUE(counts.hasMatch()) << said.toStdString();
    EXPECT_GT(counts.captured(1).toLong(), 0) << "she was at work";
    EXPECT_EQ(counts.captured(2).toInt(), 0) << "no file of hers ever held a byte";
    for (const QString& name : folder.Names()) {
        const struct stat status = StatusOf(folder.Dir() + QLatin1Char('/') + name);
        if (status.st_uid == kRen.id) {
            EXPECT_EQ(status.st_size, 0) << name.toStdString();
        }
    }
    ExpectEachGameOnce(folder, kAoi, 200);
}

TEST(SharedClassFolderTest, GamesPlayedWhileTheFolderWasAwayArriveLaterOnce) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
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
    ExpectEachGameOnce(folder, kAoi, 3);
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    ExpectEachGameOnce(folder, kAoi, 4);
    EXPECT_THAT(folder.Published(kAoi).tables.at("mistakes"), SizeIs(4))
        << "each game's mistake once";
}

// Pupils may no longer make files in it: the administrator took the write bit away.
TEST(SharedClassFolderTest, GamesPlayedWhileTheFolderWasReadOnlyArriveLaterOnce) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    const QByteArray dir = QFile::encodeName(folder.Dir());
    ASSERT_EQ(chmod(dir.constData(), 03751), 0);
    EXPECT_EQ(folder.Play(kAoi, 2).output, Said(ClassReach::Unreachable, 0));
    ASSERT_EQ(chmod(dir.constData(), 03753), 0);
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    ExpectEachGameOnce(folder, kAoi, 3);
}

// The folder on a filesystem of its own, filled to the last byte, then given room again.
TEST(SharedClassFolderTest, GamesPlayedWhileTheFolderWasFullArriveLaterOnce) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    const QByteArray dir = QFile::encodeName(folder.Dir());
    if (mount("moji-full", dir.constData(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    struct Unmount {
        QByteArray dir;
        ~Unmount() { umount2(dir.constData(), MNT_DETACH); }
    } unmount{dir};
    ASSERT_EQ(QProcess::execute(QStringLiteral("install"), ClassFolder::MakeDir(folder.Dir())), 0);
    const QString filler = folder.Dir() + QStringLiteral("/filler");
    QProcess::execute(QStringLiteral("sh"),
                      Shell("dd if=/dev/zero of='" + filler + "' bs=4k 2>/dev/null").mid(1));
    EXPECT_EQ(folder.Play(kAoi, 2).output, Said(ClassReach::Unreachable, 0));
    EXPECT_THAT(folder.Names(), SizeIs(1)) << "nothing half-written left beside the filler";
    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_EQ(folder.Play(kAoi, 1).output, Said(ClassReach::Reached, 0));
    ExpectEachGameOnce(folder, kAoi, 3);
}

// The teacher reads through the group alone: no file of the folder is theirs, and they may not
// write into it, so a reading that made a journal or took a write lock would fail here. The
// pupils' segments are read with the file an older game wrote for ren; what another pupil
// plants is listed with who made it, and hides no one.
TEST(SharedClassFolderTest, TheTeacherReadsEveryPupilsFileAndListsWhatWasPlanted) {
    ClassFolder folder;
    SKIP_UNLESS_ROOT_AND(folder);
    PupilRows older;
    older.games = {PupilGame(QStringLiteral("r0"), 1, GameEnding::Cleared, 80)};
    const QByteArray legacy = QFile::encodeName(folder.Legacy(kRen));
    WritePupilFile(folder.Legacy(kRen), older);
    ASSERT_EQ(chown(legacy.constData(), kRen.id, kTeachers), 0);
    ASSERT_EQ(chmod(legacy.constData(), 0640), 0);
    ASSERT_EQ(folder.Play(kAoi, 2).output, Said(ClassReach::Reached, 0));
    ASSERT_EQ(folder.Play(kRen, 1).output, Said(ClassReach::Reached, 0));
    const QString aois = folder.Dir() + QLatin1Char('/') + folder.Published(kAoi).segments.value(0);
    // Ren plants a file under the teacher's name, a link under a pupil's yet to come, an
    // empty journal beside the name older games wrote aoi's file under, and aoi's name in
    // capitals.
    const QString sensei = folder.Planted("sensei");
    ASSERT_EQ(RunAs(kRen, Shell("echo ren\\'s bytes > '" + sensei + "'")).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"ln", "-s", aois, folder.Planted("kai")}).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"touch", folder.Legacy(kAoi) + "-journal"}).exitCode, 0);
    ASSERT_EQ(RunAs(kRen, {"cp", folder.Legacy(kRen), folder.Dir() + "/aoi.MOJICLASS"}).exitCode,
              0);

    static const QString program = ProgramOthersCanRun(QStringLiteral(MOJI_CLASS_TEACHER));
    const auto login = [](const User& u) { return QStringLiteral("%1=%2").arg(u.id).arg(u.name); };
    const UserRun read =
        RunAs(kTeacher, {program, folder.Dir(), login(kAoi), login(kRen), login(kTeacher)}, true);
    ASSERT_EQ(read.exitCode, 0) << read.output.toStdString();
    const int notAPupils = static_cast<int>(PupilFileFault::NotAPupils);
    EXPECT_EQ(read.output, QStringLiteral("pupil aoi games 2\n"
                                          "pupil ren games 2\n"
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
    QStringList there = folder.Published(kAoi).segments + folder.Published(kRen).segments +
                        QStringList{"aoi.MOJICLASS", "aoi.mojiclass-journal", "kai.mojiclass",
                                    "ren.mojiclass", "sensei.mojiclass"};
    there.sort();
    EXPECT_EQ(left, there) << "the reading left nothing in the folder";
}

}  // namespace
