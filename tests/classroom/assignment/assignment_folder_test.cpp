// The teacher's assignment on a class folder made as the administrator is told to, with a
// teacher and two pupils, each a process of their own unprivileged user: the teacher's file
// is written for all to read; both pupils' games offer it within 10 seconds of its writing
// and deal the very same board, and their games reach the assignment's race in the
// teacher's reading; the offer goes within 10 seconds of its withdrawal, and at its time;
// and a file a pupil put where they could write is never offered.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "classroom/assignment/assignment_file.h"
#include "core/board/game_ending.h"
#include "tests/support/others_scratch.h"

namespace {

constexpr gid_t kTeachers = 61000;
// A new assignment or its withdrawal reaches every pupil's game within this.
constexpr qint64 kNoticeMs = 10000;

struct User {
    uid_t id;  // user and own group; no account, so the login name is $USER
    const char* name;
};
const User kAoi{61011, "aoi"};
const User kRen{61012, "ren"};
const User kTeacher{61013, "sensei"};
// The users' logins for the teacher's reading: the test users have no accounts.
const QStringList kLogins = {QStringLiteral("0=root"), QStringLiteral("61011=aoi"),
                             QStringLiteral("61012=ren"), QStringLiteral("61013=sensei")};

QString Program(const char* built) {
    return ProgramOthersCanRun(QLatin1String(built));
}

// `command` as `user`, in the teachers' group when `teacher`, started and not waited for.
std::unique_ptr<QProcess> StartAs(const User& user, const QStringList& command,
                                  bool teacher = false) {
    const QString id = QString::number(user.id);
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("USER"), QLatin1String(user.name));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    child->setProcessEnvironment(EnvironmentToRun(command.first(), environment));
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QStringLiteral("setpriv"),
                 QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                             teacher ? QStringLiteral("--groups=%1").arg(kTeachers)
                                     : QStringLiteral("--clear-groups")} +
                     command);
    return child;
}

struct Ran {
    int exitCode = -1;
    QString output;
};

Ran RunAs(const User& user, const QStringList& command, bool teacher = false) {
    std::unique_ptr<QProcess> child = StartAs(user, command, teacher);
    if (!child->waitForFinished(60000))
        child->kill();
    child->waitForFinished();
    return {child->exitStatus() == QProcess::NormalExit ? child->exitCode() : -1,
            QString::fromLocal8Bit(child->readAll())};
}

// A pupil's game watching the assignment, its lines read as they come.
class PupilGame {
  public:
    PupilGame(const User& pupil, const QString& history, const QString& folder, qint64 waitMs)
        : process_(StartAs(pupil, {Program(MOJI_ASSIGNMENT_PUPIL), history, folder,
                                   QString::number(waitMs), QString::number(kTeacher.id)})) {}
    ~PupilGame() {
        if (!process_->waitForFinished(30000))
            process_->kill();
        process_->waitForFinished();
    }

    // The next line beginning with `word`; empty when none comes within `ms`.
    QString Next(const QString& word, int ms = 30000) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (process_->canReadLine()) {
                const QString line = QString::fromLocal8Bit(process_->readLine()).trimmed();
                lines_ << line;
                if (line.startsWith(word))
                    return line;
            }
            if (waited.elapsed() > ms ||
                (process_->state() == QProcess::NotRunning && !process_->canReadLine()))
                return QString();
            process_->waitForReadyRead(100);
        }
    }
    // The milliseconds since the epoch at the end of "offered ID at MS" or "gone at MS".
    static qint64 At(const QString& line) {
        return line.section(QLatin1Char(' '), -1).toLongLong();
    }
    QString Said() const { return lines_.join(QLatin1Char('\n')) + process_->readAll(); }

  private:
    std::unique_ptr<QProcess> process_;
    QStringList lines_;
};

// Class folders as the guides have the administrator make them, a home for each pupil's
// own record, in a scratch folder they may enter.
class Folders {
  public:
    Folders() : scratch_("moji-assignment") {
        if (!scratch_.IsValid())
            return;
        for (const User& pupil : {kAoi, kRen}) {
            const QByteArray home = QFile::encodeName(Home(pupil));
            EXPECT_EQ(mkdir(home.constData(), 0700), 0);
            EXPECT_EQ(chown(home.constData(), pupil.id, pupil.id), 0);
        }
    }
    bool IsValid() const { return scratch_.IsValid(); }
    std::string WhyNot() const { return scratch_.WhyNot().toStdString(); }

    // A class folder (3753) and, unless `withTeacherFolder` is false, its teacher folder
    // with `teacherMode`.
    QString MakeClass(const char* name, bool withTeacherFolder = true, mode_t teacherMode = 02775) {
        const QString dir = scratch_.FilePath(QLatin1String(name));
        EXPECT_EQ(Install(dir, 03753), 0);
        if (withTeacherFolder) {
            EXPECT_EQ(Install(AssignmentFolder(dir), teacherMode), 0);
        }
        return dir;
    }
    QString History(const User& pupil) const {
        return Home(pupil) + QStringLiteral("/history.sqlite");
    }

  private:
    QString Home(const User& pupil) const {
        return scratch_.FilePath(QStringLiteral("home-") + QLatin1String(pupil.name));
    }
    static int Install(const QString& dir, mode_t mode) {
        return QProcess::execute(QStringLiteral("install"),
                                 {"-d", "-m", QString::number(mode, 8), "-o", "root", "-g",
                                  QString::number(kTeachers), dir});
    }

    ScratchForOthers scratch_;
};

QString Teacher(const QStringList& arguments, const User& as = kTeacher) {
    const Ran ran =
        RunAs(as, QStringList{Program(MOJI_ASSIGNMENT_TEACHER)} + arguments, as.id == kTeacher.id);
    EXPECT_EQ(ran.exitCode, 0) << ran.output.toStdString();
    return ran.output.trimmed();
}

struct BothPupils {
    BothPupils(Folders& folders, const QString& dir)
        : aoi(kAoi, folders.History(kAoi), dir, 20000),
          ren(kRen, folders.History(kRen), dir, 20000) {}
    PupilGame aoi;
    PupilGame ren;
};

TEST(AssignmentFolderTest, BothPupilsGamesOfferTheTeachersBoardSoonAndLetItGoWhenWithdrawn) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils and a teacher";
    Folders folders;
    if (!folders.IsValid())
        GTEST_SKIP() << folders.WhyNot();
    const QString dir = folders.MakeClass("7a");
    BothPupils pupils(folders, dir);
    QTest::qWait(1500);  // both games have looked once and found nothing
    const qint64 written = QDateTime::currentMSecsSinceEpoch();
    const QString set = Teacher({QStringLiteral("set"), dir, QStringLiteral("4711")});
    ASSERT_TRUE(set.startsWith(QStringLiteral("set "))) << set.toStdString();
    const QString id = set.mid(4);

    struct stat file {};
    ASSERT_EQ(lstat(QFile::encodeName(AssignmentPath(dir)).constData(), &file), 0);
    EXPECT_EQ(file.st_uid, kTeacher.id);
    EXPECT_EQ(file.st_gid, kTeachers) << "the teacher folder's group";
    EXPECT_EQ(file.st_mode, S_IFREG | 0644u) << "for every pupil to read";

    QStringList boards;
    for (PupilGame* game : {&pupils.aoi, &pupils.ren}) {
        const QString offered = game->Next(QStringLiteral("offered"));
        ASSERT_FALSE(offered.isEmpty()) << game->Said().toStdString();
        EXPECT_EQ(offered.section(QLatin1Char(' '), 1, 1), id);
        const qint64 after = PupilGame::At(offered) - written;
        EXPECT_LE(after, kNoticeMs);
        std::printf("offered %lld ms after the teacher's write\n", static_cast<long long>(after));
        boards << game->Next(QStringLiteral("board"));
        EXPECT_EQ(game->Next(QStringLiteral("cleared")), QStringLiteral("cleared ") + id);
        EXPECT_EQ(game->Next(QStringLiteral("published")), QStringLiteral("published"));
    }
    EXPECT_EQ(boards[0], boards[1]) << "the same board for both";

    // The teacher's reading finds both games in the assignment's race.
    const QStringList race =
        Teacher(QStringList{QStringLiteral("read"), dir, QString::number(kTeacher.id)} + kLogins)
            .split(QLatin1Char('\n'));
    ASSERT_EQ(race.size(), 3) << race.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(race[0],
              QStringLiteral("look %1 -1 -").arg(static_cast<int>(AssignmentLook::State::Found)));
    QStringList pupilsIn;
    for (const QString& line : race.mid(1)) {
        EXPECT_EQ(line.section(QLatin1Char(' '), 2, 2),
                  QString::number(static_cast<int>(GameEnding::Cleared)));
        pupilsIn << line.section(QLatin1Char(' '), 1, 1);
    }
    pupilsIn.sort();
    EXPECT_EQ(pupilsIn, (QStringList{QStringLiteral("aoi"), QStringLiteral("ren")}));

    const qint64 withdrawn = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(Teacher({QStringLiteral("withdraw"), dir}), QStringLiteral("withdrawn"));
    for (PupilGame* game : {&pupils.aoi, &pupils.ren}) {
        const QString gone = game->Next(QStringLiteral("gone"));
        ASSERT_FALSE(gone.isEmpty()) << game->Said().toStdString();
        EXPECT_LE(PupilGame::At(gone) - withdrawn, kNoticeMs);
        std::printf("gone %lld ms after the withdrawal\n",
                    static_cast<long long>(PupilGame::At(gone) - withdrawn));
    }
}

TEST(AssignmentFolderTest, TheClassReviewBoardIsTheSameForBothAndGoesAtItsTime) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils and a teacher";
    Folders folders;
    if (!folders.IsValid())
        GTEST_SKIP() << folders.WhyNot();
    const QString dir = folders.MakeClass("7b");
    const QString set = Teacher({QStringLiteral("review"), dir, QStringLiteral("12")});
    ASSERT_TRUE(set.startsWith(QStringLiteral("set "))) << set.toStdString();
    const qint64 until = (QDateTime::currentMSecsSinceEpoch() / 1000 + 12) * 1000;
    BothPupils pupils(folders, dir);
    QStringList boards;
    for (PupilGame* game : {&pupils.aoi, &pupils.ren}) {
        ASSERT_FALSE(game->Next(QStringLiteral("offered")).isEmpty()) << game->Said().toStdString();
        boards << game->Next(QStringLiteral("board"));
    }
    EXPECT_EQ(boards[0], boards[1]);
    for (PupilGame* game : {&pupils.aoi, &pupils.ren}) {
        const QString gone = game->Next(QStringLiteral("gone"));
        ASSERT_FALSE(gone.isEmpty()) << game->Said().toStdString();
        EXPECT_NEAR(static_cast<double>(PupilGame::At(gone)), static_cast<double>(until), 1500.0)
            << "at its time, with no look at the file";
    }
}

// ren makes the teacher folder of a class folder that has none (the class folder lets
// anyone make a name in it), or writes into one left open to others: aoi's game offers
// neither, and the teacher's reading says whose it is.
TEST(AssignmentFolderTest, AFileAPupilPutWhereTheyCouldWriteIsNeverOffered) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two pupils and a teacher";
    Folders folders;
    if (!folders.IsValid())
        GTEST_SKIP() << folders.WhyNot();
    const QString made = folders.MakeClass("7c", false);
    const QString open = folders.MakeClass("7d", true, 02777);
    ASSERT_EQ(RunAs(kRen, {QStringLiteral("mkdir"), AssignmentFolder(made)}).exitCode, 0);
    for (const QString& dir : {made, open})
        EXPECT_TRUE(Teacher({QStringLiteral("set"), dir, QStringLiteral("666")}, kRen)
                        .startsWith(QStringLiteral("set ")));
    PupilGame onMade(kAoi, folders.History(kAoi), made, 7000);
    PupilGame onOpen(kAoi, folders.History(kAoi), open, 7000);
    EXPECT_EQ(onMade.Next(QStringLiteral("")), QStringLiteral("none"))
        << onMade.Said().toStdString();
    EXPECT_EQ(onOpen.Next(QStringLiteral("")), QStringLiteral("none"))
        << onOpen.Said().toStdString();
    const std::pair<QString, const char*> whose[] = {{made, "ren"}, {open, "root"}};
    for (const auto& [dir, owner] : whose)
        EXPECT_EQ(Teacher(QStringList{QStringLiteral("read"), dir, QString::number(kTeacher.id)} +
                          kLogins),
                  QStringLiteral("look %1 %2 %3")
                      .arg(static_cast<int>(AssignmentLook::State::Refused))
                      .arg(static_cast<int>(AssignmentFault::FolderNotTeachers))
                      .arg(QLatin1String(owner)))
            << "the teacher folder's owner";
}

}  // namespace
