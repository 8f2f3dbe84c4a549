// Whatever a pupil puts into the class folder, beside a class of three: each file that is no
// pupil's record as a game writes it is listed once, with its reason and who made it, is
// never counted, and hides no one; every other pupil is read as before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>

#include "classroom/teacher/class_folder_reads.h"
#include "history/record/history_schema.h"
#include "tests/history/planted_files.h"
#include "tests/support/pupil_files.h"

namespace {

// Runs each statement on the SQLite file at `path`, in order.
void RunAll(const QString& path, const QStringList& statements) {
    for (const QString& s : statements)
        ASSERT_TRUE(RunOnFile(path, s)) << s.toStdString();
}

void Overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

// eda's legacy file, as a game wrote it, then changed by `statements`.
std::function<QString(const QString&)> EdaChanged(QStringList statements) {
    return [statements](const QString& folder) {
        const QString path = QDir(folder).filePath(QStringLiteral("eda.mojiclass"));
        WritePupilFile(path, BabaRows());
        RunAll(path, statements);
        return QStringLiteral("eda.mojiclass");
    };
}

// eda's segment, changed by `statements`.
std::function<QString(const QString&)> EdaSegmentChanged(QStringList statements) {
    return [statements](const QString& folder) {
        const QString name = WritePupilSegment(folder, QStringLiteral("eda"), BabaRows());
        RunAll(QDir(folder).filePath(name), statements);
        return name;
    };
}

std::function<QString(const QString&)> Bytes(const char* name, QByteArray bytes) {
    return [name, bytes](const QString& folder) {
        WriteFileBytes(QDir(folder).filePath(QLatin1String(name)), bytes);
        return QLatin1String(name);
    };
}

// A copy of baba's file at another case of the name, or beside a pupil's name.
std::function<QString(const QString&)> Copy(const char* name) {
    return [name](const QString& folder) {
        const QDir dir(folder);
        EXPECT_TRUE(QFile::copy(dir.filePath(QStringLiteral("baba.mojiclass")),
                                dir.filePath(QLatin1String(name))));
        return QLatin1String(name);
    };
}

struct PlantedCase {
    const char* what;
    std::function<QString(const QString& folder)> lay;  // the name of what it laid
    PupilFileFault fault;
    bool byOther = false;  // who made it is said
};

void PrintTo(const PlantedCase& c, std::ostream* os) {
    *os << c.what;
}

const PlantedCase kPlanted[] = {
    {"its tables overwritten",
     [](const QString& folder) {
         const QString path = QDir(folder).filePath(QStringLiteral("eda.mojiclass"));
         WritePupilFile(path, AokiRows());
         Overwrite(path, 100, QByteArray(3000, '\x5a'));
         return QStringLiteral("eda.mojiclass");
     },
     PupilFileFault::Damaged},
    {"cut short",
     [](const QString& folder) {
         const QString path = QDir(folder).filePath(QStringLiteral("eda.mojiclass"));
         WritePupilFile(path, AokiRows());
         EXPECT_TRUE(QFile::resize(path, 512));
         return QStringLiteral("eda.mojiclass");
     },
     PupilFileFault::Damaged},
    {"a CSV file", Bytes("eda.mojiclass", QByteArray("name,games\r\naoki,3\r\n").repeated(10)),
     PupilFileFault::NotSqlite},
    {"a legacy file just made, empty", Bytes("eda.mojiclass", QByteArray()), PupilFileFault::Busy},
    {"an empty segment", Bytes("eda.mojiclass.0123456789abcdef", QByteArray()),
     PupilFileFault::NotSqlite},
    {"a link to aoki's file",
     [](const QString& folder) {
         EXPECT_EQ(symlink("aoki.mojiclass",
                           QFile::encodeName(QDir(folder).filePath("eda.mojiclass")).constData()),
                   0);
         return QStringLiteral("eda.mojiclass");
     },
     PupilFileFault::Link},
    {"a FIFO",
     [](const QString& folder) {
         EXPECT_EQ(
             mkfifo(QFile::encodeName(QDir(folder).filePath("eda.mojiclass")).constData(), 0644),
             0);
         return QStringLiteral("eda.mojiclass");
     },
     PupilFileFault::NotAFile},
    {"of a newer layout",
     EdaChanged({QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)}),
     PupilFileFault::Newer},
    {"a segment of a newer format", EdaSegmentChanged({"UPDATE segment SET format = 2"}),
     PupilFileFault::Newer},
    {"a view added", EdaChanged({"CREATE VIEW lots AS SELECT * FROM games"}),
     PupilFileFault::Layout},
    {"a trigger added",
     EdaChanged({"CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM games; END"}),
     PupilFileFault::Layout},
    {"a table added", EdaChanged({"CREATE TABLE more (x)"}), PupilFileFault::Layout},
    {"games a recursive view",
     EdaChanged({"DROP TABLE games",
                 "CREATE VIEW games AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                 "FROM n) SELECT i AS id, 'g' || i AS game FROM n"}),
     PupilFileFault::Layout},
    {"mistakes a view of huge texts",
     EdaSegmentChanged({"DROP TABLE mistakes",
                        "CREATE VIEW mistakes AS SELECT 'g' AS game, 1 AS move, "
                        "replace(hex(zeroblob(100000000)), '00', 'xx') AS first_text"}),
     PupilFileFault::Layout},
    {"a column added to a segment", EdaSegmentChanged({"ALTER TABLE games ADD COLUMN x"}),
     PupilFileFault::Layout},
    {"negative seconds", EdaChanged({"UPDATE games SET seconds = -1294967296 WHERE game = 'b1'"}),
     PupilFileFault::Values},
    {"29,737,463 minutes", EdaChanged({"UPDATE games SET seconds = 1784247780 WHERE game = 'b1'"}),
     PupilFileFault::Values},
    {"seconds past the clock's 16 bits",
     EdaSegmentChanged({"UPDATE games SET seconds = 32768 WHERE game = 'b1'"}),
     PupilFileFault::Values},
    {"seconds as text", EdaSegmentChanged({"UPDATE games SET seconds = 'ninety'"}),
     PupilFileFault::Values},
    {"level 5", EdaChanged({"UPDATE games SET level = 5 WHERE game = 'b2'"}),
     PupilFileFault::Values},
    {"level 0", EdaSegmentChanged({"UPDATE games SET level = 0 WHERE game = 'b2'"}),
     PupilFileFault::Values},
    {"form 7", EdaChanged({"UPDATE games SET form = 7"}), PupilFileFault::Values},
    {"a move past 30", EdaSegmentChanged({"UPDATE mistakes SET move = 31"}),
     PupilFileFault::Values},
    {"moves past what the undos allow", EdaChanged({"UPDATE games SET moves = 31, undos = 0"}),
     PupilFileFault::Values},
    {"an ending no game has", EdaChanged({"UPDATE games SET ending = 'won'"}),
     PupilFileFault::Values},
    {"a game in play in a segment", EdaSegmentChanged({"UPDATE games SET ending = 'playing'"}),
     PupilFileFault::Values},
    {"a board past the last", EdaChanged({"UPDATE games SET board_number = 1000000"}),
     PupilFileFault::Values},
    {"an expression longer than any block's",
     EdaChanged({"UPDATE mistakes SET first_text = hex(zeroblob(100))"}), PupilFileFault::Values},
    {"a text past any SQLite lets a pupil's file have",
     EdaSegmentChanged({"UPDATE mistakes SET first_text = printf('%.*c', 2000000, 'x')"}),
     PupilFileFault::Values},
    {"a start that is no time", EdaSegmentChanged({"UPDATE games SET started_at = 'yesterday'"}),
     PupilFileFault::Values},
    {"a negative pace", EdaSegmentChanged({"UPDATE pairs SET seconds = -2.5"}),
     PupilFileFault::Values},
    {"a segment of another login", EdaSegmentChanged({"UPDATE segment SET login = 'aoki'"}),
     PupilFileFault::Values},
    {"a segment of two heads", EdaSegmentChanged({"INSERT INTO segment SELECT * FROM segment"}),
     PupilFileFault::Values},
    {"another case of the name", Copy("eda.MOJICLASS"), PupilFileFault::NotAPupils, true},
    {"a third case of the name", Copy("eda.MojiClass"), PupilFileFault::NotAPupils, true},
    {"a segment's id in capitals", Copy("eda.mojiclass.0123456789ABCDEF"),
     PupilFileFault::NotAPupils, true},
    {"an empty journal at aoki's name", Bytes("aoki.mojiclass-journal", QByteArray()),
     PupilFileFault::NotAPupils, true},
    {"a journal at baba's name", Bytes("baba.mojiclass-journal", QByteArray(512, '\0')),
     PupilFileFault::NotAPupils, true},
};

class PlantedFileTest : public testing::TestWithParam<PlantedCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteClass(dir_.path());
    }
    ClassReading Read() const {
        ClassReadingAsk ask;
        ask.folder = dir_.path();
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        ask.ownerName = TesterName;
        return ReadClassFolder(ask);
    }

    QTemporaryDir dir_;
};

TEST_P(PlantedFileTest, IsListedOnceWithItsReasonAndHidesNoOne) {
    const PlantedCase& c = GetParam();
    const QString laid = c.lay(dir_.path());
    ASSERT_FALSE(testing::Test::HasFailure());
    const ClassReading r = Read();
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].file, laid);
    EXPECT_EQ(r.skipped[0].fault, c.fault);
    EXPECT_EQ(r.skipped[0].owner, c.byOther ? QStringLiteral("tester") : QString());
    // Neither counted nor read in part: the three pupils as they are.
    ASSERT_EQ(r.pupils.size(), 3u);
    EXPECT_EQ(r.pupils[0].login, QStringLiteral("aoki"));
    EXPECT_EQ(r.pupils[0].games, 2);
    EXPECT_EQ(r.pupils[1].games, 4);
    EXPECT_EQ(r.race.games.size(), 3u);
    EXPECT_EQ(r.missed[0].count, 3);
    // The reading never writes into the folder: no journal was made.
    EXPECT_FALSE(QFile::exists(dir_.filePath(laid + QStringLiteral("-journal"))) &&
                 !laid.endsWith(QStringLiteral("journal")));
}

INSTANTIATE_TEST_SUITE_P(Planted, PlantedFileTest, testing::ValuesIn(kPlanted));

// Only root can give a file to another user.
TEST(PlantedByAnother, AFileAtAPupilsNameOfAnothersSaysWhoMadeIt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir dir;
    WriteClass(dir.path());
    const QString path = dir.filePath(QStringLiteral("eda.mojiclass"));
    WritePupilFile(path, BabaRows());
    ASSERT_EQ(lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    ask.ownerName = [](uid_t uid) {
        return uid == kOtherUser ? QStringLiteral("mallory") : QStringLiteral("tester");
    };
    const ClassReading r = ReadClassFolder(ask);
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].fault, PupilFileFault::OtherOwner);
    EXPECT_EQ(r.skipped[0].owner, QStringLiteral("mallory"));
    EXPECT_EQ(r.pupils.size(), 3u);
}

// A writer's lock, a journal and a game writing do not keep a file from being read: it is
// read from its bytes, and SQLite never looks at anything beside it.
TEST(PlantedLock, AFileHeldByAWriterIsReadAllTheSame) {
    QTemporaryDir dir;
    WriteClass(dir.path());
    const QString path = dir.filePath(QStringLiteral("eda.mojiclass"));
    WritePupilFile(path, BabaRows());
    const QString connection = QStringLiteral("holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        holder.setDatabaseName(path);
        ASSERT_TRUE(holder.open());
        ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ClassReadingAsk ask;
        ask.folder = dir.path();
        ask.now = ClassNow();
        ask.owner = OwnedByTester;
        const ClassReading r = ReadClassFolder(ask);
        EXPECT_TRUE(r.skipped.empty());
        EXPECT_EQ(r.pupils.size(), 4u);
        holder.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// A legacy file caught in the middle of an older game's write is read again later; a journal
// beside a damaged file makes it no file being written unless it is the file's owner's.
TEST(PlantedJournal, OnlyTheOwnersJournalMakesADamagedFileOneBeingWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eda.mojiclass"));
    WritePupilFile(path, AokiRows());
    Overwrite(path, 100, QByteArray(3000, '\x5a'));
    WriteFileBytes(path + QStringLiteral("-journal"), QByteArray(512, '\0'));
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    ClassReading r = ReadClassFolder(ask);
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("eda.mojiclass"));
    EXPECT_EQ(r.skipped[0].fault, PupilFileFault::Busy);
    EXPECT_EQ(r.skipped[1].fault, PupilFileFault::NotAPupils);
    if (geteuid() != 0)
        return;  // only root can give the journal to another user
    ASSERT_EQ(lchown(QFile::encodeName(path + QStringLiteral("-journal")).constData(), kOtherUser,
                     kOtherUser),
              0);
    r = ReadClassFolder(ask);
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.skipped[0].fault, PupilFileFault::Damaged);
}

// Logins that differ only in their case, or only after the ranking's ten bytes, are pupils
// of their own, each named whole; a name with controls in it is a pupil like any other.
TEST(PlantedNames, EveryLoginIsItsOwnPupilNamedWhole) {
    QTemporaryDir dir;
    const QString logins[] = {QStringLiteral("Mallory"),          QStringLiteral("mallory"),
                              QStringLiteral("yamada_taro1"),     QStringLiteral("yamada_taro2"),
                              QStringLiteral("eve\u202Etxt.exe"), QString(240, QLatin1Char('w'))};
    // Written under a short name: the record's own journal would not fit the long one.
    const QString written = dir.filePath(QStringLiteral("written"));
    WritePupilFile(written, BabaRows());
    for (const QString& login : logins)
        ASSERT_TRUE(QFile::copy(written, dir.filePath(LegacyFileName(login))));
    ASSERT_TRUE(QFile::remove(written));
    ClassReadingAsk ask;
    ask.folder = dir.path();
    ask.now = ClassNow();
    ask.owner = OwnedByTester;
    const ClassReading r = ReadClassFolder(ask);
    EXPECT_TRUE(r.skipped.empty());
    ASSERT_EQ(r.pupils.size(), std::size(logins));
    QStringList read;
    for (const PupilFigures& p : r.pupils) {
        read << p.login;
        EXPECT_EQ(p.games, 4) << p.login.toStdString();
    }
    for (const QString& login : logins)
        EXPECT_TRUE(read.contains(login)) << login.toStdString();
    EXPECT_EQ(r.missed[0].count, static_cast<int>(std::size(logins)));
}

}  // namespace
