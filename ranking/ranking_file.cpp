#include "ranking/ranking_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

#include "ranking/ranking_bytes.h"
#include "ranking/write_permission.h"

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

void RankingFile::Replace(const QByteArray& records) {
    QByteArray tail;
    if (file_.seek(kRankingBytes))
        tail = file_.readAll();
    Close();
    QSaveFile replacement(path_);
    // A writable file in a directory the player may not write (scores shared beside an
    // installed program) has no room for a replacement beside it: it is written in place.
    replacement.setDirectWriteFallback(true);
    if (!replacement.open(QIODevice::WriteOnly))
        return;
    // commit() alone lets a write that failed inside the buffer (a full disk) through and
    // puts the cut file in place of the old one; every step is checked before it.
    bool complete = replacement.write(records) == records.size() &&
                    replacement.write(tail) == tail.size() && replacement.flush();
    if (!complete) {
        replacement.cancelWriting();
        return;
    }
    replacement.commit();  // a failed commit leaves the old file as it was
}

void RankingFile::SaveRanking(const RankingTable& table, RankRecord& rankRecord) {
    if (writable_ && file_.isOpen())
        Replace(FormatRanking(table, rankRecord));
    Close();
}

void RankingFile::ClearRanking(RankRecord& rankRecord) {
    if (writable_ && file_.isOpen())
        Replace(ClearedRanking(rankRecord));
    Close();
}

void RankingFile::Close() {
    file_.close();
    writable_ = false;
}
