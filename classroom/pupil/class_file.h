// The pupil's own file in the class folder: made with mode 0640 when missing, opened only
// when it and its journals are regular files of the pupil's, written with a rollback
// journal (a network filesystem shares no memory for WAL) in the record's layout.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include "classroom/pupil/class_reach.h"
#include "files/file_calls.h"

class QSqlError;

// `<folder>/<login name>.mojiclass`; empty when there is no folder or no login name.
QString ClassFilePath(const QString& folder, const QString& loginName);

class ClassFile {
  public:
    // `calls` (the system's own when null) look at and open the file, and must outlive the
    // object.
    explicit ClassFile(const QString& path, FileCalls* calls = nullptr);
    ~ClassFile();
    ClassFile(const ClassFile&) = delete;
    ClassFile& operator=(const ClassFile&) = delete;

    const QString& Path() const { return path_; }

    // Opens the file, making it when missing, or checks again the one already open: before
    // every write, since another pupil may plant a journal at its name at any time, and
    // SQLite would roll a journal it finds back into the file. Reached when it may be
    // written now; the connection is then valid. Anything else closes it.
    ClassReach Open();
    QSqlDatabase Connection() const;
    void Close();

    // What a failed statement on the open file says of the folder; the file is closed, to
    // be checked afresh by the next Open.
    ClassReach Failed(const QSqlError& error);

  private:
    ClassReach OpenDescriptor();
    ClassReach MakeFile();
    ClassReach Hold(FileHandle file, const struct stat& status);
    ClassReach StillTheSame() const;
    ClassReach ReachOfNames() const;
    ClassReach OpenDatabase();

    QString path_;
    ChosenFileCalls calls_;
    QString connectionName_;
    FileHandle file_;  // held open while the connection is, on the file that was checked
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool open_ = false;
};
