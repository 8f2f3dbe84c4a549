#include "ranking/ranking_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#include <cerrno>
#include <utility>

#include "files/file_names.h"
#include "files/name_look.h"
#include "files/network_filesystem.h"
#include "files/open_file.h"
#include "ranking/fresh_read.h"
#include "ranking/ranking_bytes.h"
#include "ranking/ranking_location.h"
#include "ranking/ranking_lock.h"
#include "ranking/ranking_replacement.h"

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the player's umask

// A ranking of any sensible length is read whole; a file grown beyond this is only written
// over, so that a huge file is never read into memory.
constexpr off_t kLongestReplaced = 1 << 20;

// The first `limit` bytes of the file, or fewer where it ends.
bool ReadUpTo(FileCalls& calls, int fd, off_t limit, QByteArray& bytes) {
    bytes.resize(static_cast<qsizetype>(limit));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.Pread(fd, bytes.data() + done,
                                      static_cast<std::size_t>(bytes.size() - done), done);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return true;
}

// The folder's group, and the same write bits for its group and others as the folder has,
// so that whoever may make the ranking there may also save to it afterwards. Either may
// fail (a player outside the folder's group): the file is then kept as made.
void ShareLikeItsFolder(FileCalls& calls, int fd, const struct stat& file,
                        const QByteArray& folder) {
    struct stat dir {};
    if (calls.Lstat((folder + "/.").constData(), &dir) != 0)
        return;
    if (file.st_gid != dir.st_gid)
        calls.Fchown(fd, static_cast<uid_t>(-1), dir.st_gid);
    const mode_t sharedWrite = dir.st_mode & (S_IWGRP | S_IWOTH);
    const mode_t wanted = (file.st_mode & 0777) | sharedWrite | (sharedWrite << 1);
    if (wanted != (file.st_mode & 0777))
        calls.Fchmod(fd, wanted);
}

struct OpenedRanking {
    FileHandle file;
    struct stat status {};
    // Why a save cannot write it; Saved when it can.
    SaveOutcome refusal = SaveOutcome::Saved;
};

OpenedRanking Refused(SaveOutcome why) {
    OpenedRanking opened;
    opened.refusal = why;
    return opened;
}

// Opens the ranking at `path` to read and, where it may be written, to write; a missing
// one is created, with its folder when that is missing too, where the folder takes a new
// file. A file whose mode has no write bit at all was made read-only on purpose and is not
// written, not even by root.
OpenedRanking OpenRanking(FileCalls& calls, const QString& path) {
    const QByteArray name = NativeName(path);
    OpenedRanking opened;
    opened.file = OpenRegularFile(calls, name, O_RDWR, 0, opened.status);
    if (!opened.file.IsOpen() && errno == ENOENT) {
        const QString folder = QFileInfo(path).absolutePath();
        QDir().mkpath(folder);
        if (!MayWrite(folder))
            return Refused(SaveOutcome::FolderNotWritable);
        opened.file =
            OpenRegularFile(calls, name, O_RDWR | O_CREAT | O_EXCL, kNewFileMode, opened.status);
        if (opened.file.IsOpen()) {
            ShareLikeItsFolder(calls, opened.file.Fd(), opened.status, NativeName(folder));
            return opened;
        }
        if (errno == EEXIST)  // another game made it meanwhile
            opened.file = OpenRegularFile(calls, name, O_RDWR, 0, opened.status);
        else if (errno == EACCES || errno == EROFS || errno == EPERM)
            return Refused(SaveOutcome::FolderNotWritable);
    }
    if (!opened.file.IsOpen() && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        opened.file = OpenRegularFile(calls, name, O_RDONLY, 0, opened.status);
        opened.refusal = SaveOutcome::FileNotWritable;
    }
    if (!opened.file.IsOpen())
        return Refused(OutcomeOfWriteError(errno));
    if ((opened.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        opened.refusal = SaveOutcome::FileNotWritable;
    return opened;
}

}  // namespace

bool OwnsRankingFile(const QString& path) {
    SystemFileCalls calls;
    return LookAtName(calls, NativeName(path)).IsOwnFile();
}

RankingFile::RankingFile(QString path, FileCalls* calls)
    : path_(std::move(path)), chosenCalls_(calls), calls_(*chosenCalls_) {}

RankingFile::~RankingFile() {
    Close();
}

void RankingFile::LoadRanking(RankingTable& table) {
    Close();
    OpenedRanking opened = OpenRanking(calls_, path_);
    loaded_ = std::move(opened.file);
    refusal_ = opened.refusal;
    isLoaded_ = true;
    QByteArray bytes;
    if (loaded_.IsOpen() && !ReadUpTo(calls_, loaded_.Fd(), kRankingBytes, bytes))
        bytes.clear();
    table = ParseRanking(bytes);
}

// The records are written over the old bytes in one write within the file's first page,
// which a killed game either made or did not. Nothing is cut, so the file never shrinks and
// what follows record 75 stays; a write that fails puts back the old bytes it replaced.
SaveOutcome RankingFile::WriteOver(int fd, const QByteArray& records, const QByteArray& before) {
    const ssize_t written =
        calls_.Pwrite(fd, records.constData(), static_cast<std::size_t>(records.size()), 0);
    if (written == records.size())
        return calls_.Fdatasync(fd) == 0 ? SaveOutcome::Saved : OutcomeOfWriteError(errno);
    const int error = written < 0 ? errno : ENOSPC;
    // A write that failed outright changed nothing.
    if (written > 0 && !PutBack(fd, before, written))
        return SaveOutcome::LeftMixed;
    return OutcomeOfWriteError(error);
}

// The old bytes over the first `overwritten`, the file cut back to its old length where the
// write made it longer, and all of it on the disk; false when any of that fails.
bool RankingFile::PutBack(int fd, const QByteArray& before, qsizetype overwritten) {
    return WriteAll(calls_, fd, before.left(overwritten)) &&
           (before.size() >= overwritten || calls_.Ftruncate(fd, before.size()) == 0) &&
           calls_.Fdatasync(fd) == 0;
}

// A new file in the old one's place where it can carry everything the old one had, else,
// and where the new file cannot be made or moved in place (a full disk, a folder that takes
// no new file or lets only the file's owner replace it), the records written over it.
//
// On a file server the records are always written over the file, never replaced: another
// computer may still take the ranking's name for the file it saw there a moment ago, and
// would lock and write that one, renamed away, while this computer's new file took its
// place. What the save works from is read past this computer's caches.
SaveOutcome RankingFile::Rewrite(const Records& records) {
    RankingLock lock(calls_, path_);
    if (!lock.IsHeld())
        return lock.Refusal();
    const struct stat& status = lock.Status();
    const bool remote = OnNetworkFilesystem(calls_, NativeName(path_));
    const bool wholeFits = !remote && status.st_size <= kLongestReplaced;
    const off_t needed = wholeFits ? status.st_size : kRankingBytes;
    QByteArray before;
    if (!(remote &&
          ReadPastTheCaches(calls_, NativeName(path_), lock.Fd(), status, needed, before)) &&
        !ReadUpTo(calls_, lock.Fd(), needed, before))
        return OutcomeOfWriteError(errno);
    const QByteArray made = records(before);
    RemoveLeftOverReplacements(calls_, path_, lock.ShutsOutOthers());
    if (wholeFits && ReplacementKeepsAll(calls_, lock.Fd(), status) &&
        ReplaceRanking(calls_, path_, status, made + before.mid(kRankingBytes)))
        return SaveOutcome::Saved;
    return WriteOver(lock.Fd(), made, before);
}

SaveOutcome RankingFile::SaveRanking(const Change& change) {
    SaveOutcome outcome = refusal_;
    if (outcome == SaveOutcome::Saved) {
        outcome = Rewrite([&](QByteArrayView now) {
            RankingTable table = ParseRanking(now);
            change(table);
            return FormatRanking(table);
        });
    }
    Close();
    return outcome;
}

SaveOutcome RankingFile::ClearRanking() {
    SaveOutcome outcome = refusal_;
    if (outcome == SaveOutcome::Saved)
        outcome = Rewrite([&](QByteArrayView) { return ClearedRanking(); });
    Close();
    return outcome;
}

void RankingFile::Close() {
    loaded_.Reset();
    isLoaded_ = false;
    refusal_ = SaveOutcome::Failed;
}
