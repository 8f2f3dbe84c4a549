// "moji.rnk" as the results window uses it: read whole when the window loads, held until it
// closes, and written at most once, again under the lock onto what the file holds then.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

#include "files/file_calls.h"
#include "ranking/ranking_table.h"
#include "ranking/save_outcome.h"

// Whether the player owns the ranking file at `path`, a regular file, never through a link:
// only the owner of a ranking a whole class shares, the teacher, may reset it.
bool OwnsRankingFile(const QString& path);

class RankingFile {
  public:
    // Changes the table as the file holds it at the moment of saving.
    using Change = std::function<void(RankingTable& now)>;

    // `calls` (the system's own when null) must outlive the object.
    explicit RankingFile(QString path, FileCalls* calls = nullptr);
    ~RankingFile();
    RankingFile(const RankingFile&) = delete;
    RankingFile& operator=(const RankingFile&) = delete;

    // Opens the file, creating an empty one when it is missing, and reads all 75 records
    // into the table; the file stays open. Never fails: a file that cannot be opened, and
    // anything but a regular file in its place, shows every place empty.
    void LoadRanking(RankingTable& table);

    // Under the lock, reads the table from the file as it is now, applies `change` and
    // writes all 75 records, then closes the file. Bytes after record 75 are kept, the
    // file keeps its owner, group and mode, and it is never left shorter or less readable.
    // Nor is it left mixed, unless a write over it failed and even putting the old bytes
    // back failed, which is told as LeftMixed. Says whether the records were kept, and why
    // not.
    SaveOutcome SaveRanking(const Change& change);

    // Writes all 75 records as empty records, then closes the file; as saving does.
    SaveOutcome ClearRanking();

    // Releases the file without writing.
    void Close();

    bool IsOpen() const { return loaded_.IsOpen(); }
    // From LoadRanking to the save, clear or close that ends the showing, also when the
    // file could not be opened.
    bool IsLoaded() const { return isLoaded_; }
    // Whether saving and clearing will try to write.
    bool IsWritable() const { return refusal_ == SaveOutcome::Saved; }
    const QString& Path() const { return path_; }

  private:
    using Records = std::function<QByteArray(QByteArrayView now)>;

    // Under the lock: puts the records made from the file's present bytes in place.
    SaveOutcome Rewrite(const Records& records);
    SaveOutcome WriteOver(int fd, const QByteArray& records, const QByteArray& before);
    bool PutBack(int fd, const QByteArray& before, qsizetype overwritten);

    QString path_;
    ChosenFileCalls chosenCalls_;
    FileCalls& calls_;
    FileHandle loaded_;
    bool isLoaded_ = false;
    SaveOutcome refusal_ = SaveOutcome::Failed;  // why a save cannot write, found at load
};
