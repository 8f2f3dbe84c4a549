// The record's journal by the filesystem it lies on, the filesystem's kind faked through the
// file calls: WAL on a local disk; a rollback journal, flushed in full, on a file server,
// where WAL's shared memory does not reach the other computer; a WAL file switched when it
// is opened there; and one that another program holds open left unwritten, its rows kept
// and the reason said, until that program lets go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include "history/history_database.h"
#include "history/record_hold.h"
#include "tests/history/history_fixtures.h"

using ::testing::ElementsAre;

namespace {

constexpr long kExt4 = 0xEF53;
constexpr long kNfs = 0x6969;
constexpr long kGlusterFuse = 0x65735546;
constexpr long kSmb2 = 0xFE534D42;

class FilesystemOfKind : public SystemFileCalls {
  public:
    explicit FilesystemOfKind(long type) : type_(type) {}
    int Statfs(const char* path, struct statfs* status) override {
        const int result = SystemFileCalls::Statfs(path, status);
        if (result == 0)
            status->f_type = type_;
        return result;
    }

  private:
    long type_;
};

QString Pragma(HistoryDatabase& db, const char* name) {
    QSqlQuery q(db.Connection());
    EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next());
    return q.value(0).toString();
}

void MakeWalRecord(const QString& path) {
    HistoryDatabase local(path);
    ASSERT_TRUE(local.WriteGame(Game(1)));
    ASSERT_EQ(Pragma(local, "journal_mode"), QStringLiteral("wal"));
}

TEST(JournalMode, IsWalOnALocalDiskAndARollbackJournalOnAFileServer) {
    const struct {
        const char* what;
        long type;
        const char* journal;
        const char* synchronous;  // 1 NORMAL, 2 FULL
    } cases[] = {
        {"ext4", kExt4, "wal", "1"},
        {"NFS", kNfs, "delete", "2"},
        {"GlusterFS through FUSE", kGlusterFuse, "delete", "2"},
        {"SMB 2 and 3", kSmb2, "delete", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchRecord scratch;
        FilesystemOfKind calls(c.type);
        HistoryDatabase db(scratch.Path(), &calls);
        ASSERT_TRUE(db.WriteGame(Game(1)));
        EXPECT_EQ(Pragma(db, "journal_mode"), QLatin1String(c.journal));
        EXPECT_EQ(Pragma(db, "synchronous"), QLatin1String(c.synchronous));
        EXPECT_EQ(QFileInfo::exists(scratch.Path() + "-wal"), c.type == kExt4);
        EXPECT_THAT(HistoryDatabase(scratch.Path(), &calls).Games(), ElementsAre(Game(1)));
    }
}

// A record kept in WAL mode before its home moved to the server, or by an older game.
TEST(JournalMode, AWalFileIsSwitchedWhenItIsOpenedOnAFileServer) {
    ScratchRecord scratch;
    MakeWalRecord(scratch.Path());
    FilesystemOfKind nfs(kNfs);
    HistoryDatabase db(scratch.Path(), &nfs);
    ASSERT_TRUE(db.WriteGame(Game(2)));
    EXPECT_EQ(Pragma(db, "journal_mode"), QStringLiteral("delete"));
    EXPECT_FALSE(QFileInfo::exists(scratch.Path() + "-wal"));
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2)));
}

// Another program with the WAL file open (a game of an older version, on this computer or
// another) keeps it from being switched: nothing is written meanwhile, which would mix the
// two ways of keeping it; the rows wait and the player is told why, once it lets go they
// are written.
TEST(JournalMode, AWalFileAnotherProgramHoldsIsNotWrittenUntilItLetsGo) {
    ScratchRecord scratch;
    MakeWalRecord(scratch.Path());
    FilesystemOfKind nfs(kNfs);
    HistoryDatabase db(scratch.Path(), &nfs);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "older game");
        other.setDatabaseName(scratch.Path());
        ASSERT_TRUE(other.open());
        QSqlQuery read(other);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM games")) && read.next());
        EXPECT_FALSE(db.WriteGame(Game(2)));
        EXPECT_EQ(db.Problem().fault, RecordFault::HeldElsewhere);
        EXPECT_TRUE(db.Problem().Lasting());
        EXPECT_EQ(db.PendingRows(), 1u);
        EXPECT_TRUE(RecordProblemText(db.Problem()).contains(scratch.Path()));
        read.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older game"));
    ASSERT_TRUE(db.WriteGame(Game(3)));
    EXPECT_EQ(Pragma(db, "journal_mode"), QStringLiteral("delete"));
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2), Game(3)));
}

// Another computer's game keeps the record on the file server (a lock on a byte beside the
// record that is not this computer's): nothing is written, which would lose rows of both;
// the rows wait and the player is told why. A second game of this computer and mount shares
// the record; once the other computer's game ends, the rows go in.
TEST(JournalMode, ARecordAnotherComputerKeepsOnAFileServerIsLeftToIt) {
    ScratchRecord scratch;
    FilesystemOfKind nfs(kNfs);
    {
        HistoryDatabase first(scratch.Path(), &nfs);
        ASSERT_TRUE(first.WriteGame(Game(1)));
        HistoryDatabase second(scratch.Path(), &nfs);
        EXPECT_TRUE(second.WriteGame(Game(2))) << "a game of this computer and mount shares it";
    }
    const QByteArray held = QFile::encodeName(RecordHoldPath(scratch.Path()));
    const int other = open(held.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // Two bytes, so that one at least is not this computer's own.
    for (off_t byte : {off_t{4711}, off_t{815}}) {
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = byte;
        lock.l_len = 1;
        ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
    }
    HistoryDatabase db(scratch.Path(), &nfs);
    EXPECT_FALSE(db.WriteGame(Game(3)));
    EXPECT_EQ(db.Problem().fault, RecordFault::InUseElsewhere);
    EXPECT_TRUE(db.Problem().Lasting());
    EXPECT_EQ(db.PendingRows(), 1u);
    EXPECT_TRUE(RecordProblemText(db.Problem()).contains(scratch.Path()));
    close(other);
    ASSERT_TRUE(db.WriteGame(Game(4)));
    EXPECT_THAT(db.Games(), ElementsAre(Game(1), Game(2), Game(3), Game(4)));

    FilesystemOfKind ext4(kExt4);
    const int local = open(held.constData(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 4711;
    lock.l_len = 1;
    ASSERT_EQ(fcntl(local, F_OFD_SETLK, &lock), 0);
    HistoryDatabase onDisk(scratch.Path(), &ext4);
    EXPECT_TRUE(onDisk.WriteGame(Game(5))) << "on a local disk every game shares the pages";
    close(local);
}

}  // namespace
