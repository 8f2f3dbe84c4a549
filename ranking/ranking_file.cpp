#include "ranking/ranking_file.h"

#include <cerrno>
#include <utility>

#include "ranking/ranking_bytes.h"
#include "ranking/ranking_lock.h"
#include "ranking/ranking_open.h"
#include "ranking/ranking_replacement.h"

namespace {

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

}  // namespace

RankingFile::RankingFile(QString path, FileCalls* calls)
    : path_(std::move(path)),
      systemCalls_(calls == nullptr ? std::make_unique<SystemFileCalls>() : nullptr),
      calls_(calls == nullptr ? *systemCalls_ : *calls) {}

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
SaveOutcome RankingFile::Rewrite(const Records& records) {
    RankingLock lock(calls_, path_);
    if (!lock.IsHeld())
        return lock.Refusal();
    const struct stat& status = lock.Status();
    const bool wholeFits = status.st_size <= kLongestReplaced;
    QByteArray before;
    if (!ReadUpTo(calls_, lock.Fd(), wholeFits ? status.st_size : kRankingBytes, before))
        return OutcomeOfWriteError(errno);
    const QByteArray made = records(before);
    RemoveLeftOverReplacements(calls_, path_, lock.ShutsOutOthers());
    if (wholeFits && ReplacementKeepsAll(calls_, lock.Fd(), status) &&
        ReplaceWhole(calls_, path_, status, made + before.mid(kRankingBytes)))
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
