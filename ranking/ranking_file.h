// The ranking file "moji.rnk" as the results window uses it: read whole when the window
// loads and held until the window closes, written at most once per showing. Another game
// may share the file, so a write reads it again under a lock and builds on what it holds.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>

#include "core/module1.h"
#include "ranking/ranking_table.h"

class RankingFile {
  public:
    // Changes the table as the file holds it at the moment of saving.
    using Change = std::function<void(RankingTable& now)>;

    explicit RankingFile(QString path);
    ~RankingFile();
    RankingFile(const RankingFile&) = delete;
    RankingFile& operator=(const RankingFile&) = delete;

    // Opens the file, creating an empty one when it is missing, and reads all 75 records
    // into the table; the file stays open. Never fails: a file that cannot be opened shows
    // every place empty.
    void LoadRanking(RankingTable& table, RankRecord& rankRecord);

    // Under the lock, reads the table from the file as it is now, applies `change` and
    // writes all 75 records, then closes the file. Bytes after record 75 are kept, and the
    // file is never left shorter or less readable than it was. Skipped for a file that
    // cannot be written, and when the lock cannot be had.
    void SaveRanking(const Change& change, RankRecord& rankRecord);

    // Writes all 75 records as empty records, then closes the file; skipped as saving is.
    void ClearRanking(RankRecord& rankRecord);

    // Releases the file without writing.
    void Close();

    bool IsOpen() const { return file_.isOpen(); }
    // Whether saving and clearing will write.
    bool IsWritable() const { return writable_; }
    const QString& Path() const { return path_; }

  private:
    using Records = std::function<QByteArray(QByteArrayView now)>;

    void OpenOrCreate();
    // Under the lock: puts the records made from the file's present bytes in place.
    void Rewrite(const Records& records);
    bool ReplaceBesideIt(const QByteArray& records, const QByteArray& tail);

    QString path_;
    QFile file_;
    bool writable_ = false;
};
