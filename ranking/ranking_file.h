// The ranking file "moji.rnk" as the results window uses it: read whole when the window
// loads and held until the window closes, written whole at most once per showing.
#pragma once

#include <QFile>
#include <QString>

#include "core/module1.h"
#include "ranking/ranking_table.h"

class RankingFile {
  public:
    explicit RankingFile(QString path);
    ~RankingFile();
    RankingFile(const RankingFile&) = delete;
    RankingFile& operator=(const RankingFile&) = delete;

    // Opens the file, creating an empty one when it is missing, and reads all 75 records
    // into the table; the file stays open. Never fails: a file that cannot be opened shows
    // every place empty.
    void LoadRanking(RankingTable& table, RankRecord& rankRecord);

    // Writes all 75 records from the table, then closes the file. The new contents replace
    // the old file only once complete, and bytes after record 75 are kept. Skipped for a
    // file that cannot be written.
    void SaveRanking(const RankingTable& table, RankRecord& rankRecord);

    // Writes all 75 records as empty records, then closes the file; skipped as saving is.
    void ClearRanking(RankRecord& rankRecord);

    // Releases the file without writing.
    void Close();

    bool IsOpen() const { return file_.isOpen(); }
    // Whether saving and clearing will write.
    bool IsWritable() const { return writable_; }
    const QString& Path() const { return path_; }

  private:
    void OpenOrCreate();
    // Replaces the file with `records` and what followed record 75 in the held file.
    void Replace(const QByteArray& records);

    QString path_;
    QFile file_;
    bool writable_ = false;
};
