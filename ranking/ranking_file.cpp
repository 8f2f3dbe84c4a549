#include "ranking/ranking_file.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

#include "ranking/ranking_bytes.h"
#include "ranking/ranking_lock.h"
#include "ranking/write_permission.h"

namespace {

// Where no replacement can be made beside the file, the records are written over the old
// bytes. Nothing is cut, so the file never shrinks and what follows record 75 stays; a write
// that fails puts the old bytes back, so the file is as it was.
void WriteOver(QFile& file, const QByteArray& records, const QByteArray& before) {
    if (file.seek(0) && file.write(records) == records.size())
        return;
    file.seek(0);
    file.write(before.left(records.size()));
    file.resize(before.size());
}

}  // namespace

RankingFile::RankingFile(QString path) : path_(std::move(path)), file_(path_) {}

RankingFile::~RankingFile() {
    Close();
}

void RankingFile::OpenOrCreate() {
    QFileInfo info(path_);
    if (info.exists()) {
        writable_ = MayWrite(path_) && file_.open(QIODevice::ReadWrite);
        if (!writable_)
            file_.open(QIODevice::ReadOnly);
        return;
    }
    QDir().mkpath(info.absolutePath());
    writable_ = MayWrite(info.absolutePath()) && file_.open(QIODevice::ReadWrite);
}

void RankingFile::LoadRanking(RankingTable& table, RankRecord& rankRecord) {
    Close();
    OpenOrCreate();
    QByteArray bytes = file_.isOpen() ? file_.read(kRankingBytes) : QByteArray();
    table = ParseRanking(bytes, rankRecord);
}

bool RankingFile::ReplaceBesideIt(const QByteArray& records, const QByteArray& tail) {
    QSaveFile replacement(path_);
    if (!replacement.open(QIODevice::WriteOnly))
        return false;
    // commit() alone lets a write that failed inside the buffer (a full disk) through and
    // puts the cut file in place of the old one; every step is checked before it.
    bool complete = replacement.write(records) == records.size() &&
                    replacement.write(tail) == tail.size() && replacement.flush();
    if (complete)
        replacement.commit();  // a failed commit leaves the old file as it was
    else
        replacement.cancelWriting();
    return true;
}

void RankingFile::Rewrite(const Records& records) {
    RankingLock lock(path_);
    if (!lock.IsHeld())
        return;
    // Opened afresh under the lock: another game may have replaced the file since it was
    // loaded. Unbuffered, so that every write is checked as it is made.
    QFile current(path_);
    if (!current.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return;
    const QByteArray before = current.readAll();
    const QByteArray made = records(before);
    if (!ReplaceBesideIt(made, before.mid(kRankingBytes)))
        WriteOver(current, made, before);
}

void RankingFile::SaveRanking(const Change& change, RankRecord& rankRecord) {
    if (writable_ && file_.isOpen()) {
        Rewrite([&](QByteArrayView now) {
            RankingTable table = ParseRanking(now, rankRecord);
            change(table);
            return FormatRanking(table, rankRecord);
        });
    }
    Close();
}

void RankingFile::ClearRanking(RankRecord& rankRecord) {
    if (writable_ && file_.isOpen())
        Rewrite([&](QByteArrayView) { return ClearedRanking(rankRecord); });
    Close();
}

void RankingFile::Close() {
    file_.close();
    writable_ = false;
}
