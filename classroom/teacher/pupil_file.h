// One pupil's file in a class folder, looked at and opened for reading only: nothing is
// followed, waited on or written, and a file that is not what a pupil's game writes is
// named with the reason it is skipped.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <optional>

#include "files/file_calls.h"

// The ending of a pupil's file: DIR/<login name>.mojiclass.
extern const char kPupilFileSuffix[];

enum class PupilFileFault {
    Damaged,     // SQLite finds it damaged, or it lacks the tables of the record
    NotSqlite,   // no SQLite database at all
    Link,        // a symbolic link
    NotAFile,    // a pipe, a folder, a device
    Newer,       // of a newer program's layout
    OtherOwner,  // not owned by the user its name says
    Busy,        // being written at this moment: read again at the next reading
    Unreadable,  // this user may not read it, or it went away
};

// Whether the user `uid` has the login name `login`; the system's user database by default.
using OwnerCheck = std::function<bool(uid_t uid, const QString& login)>;
bool OwnedByLogin(uid_t uid, const QString& login);

// The names of the pupils' files in `folder`, in order, whatever they are; nothing, with
// `listed` false, when the folder cannot be listed.
QStringList PupilFileNames(const QString& folder, bool& listed);

// The login name a file's name stands for: "aoki.mojiclass" is aoki's.
QString LoginOfPupilFile(const QString& fileName);

// What an SQLite error met while reading a pupil's file says of the file.
PupilFileFault FaultOfError(const QSqlError& error);

class PupilFile {
  public:
    // Looks at the file at `path` and, when it is a pupil's, opens it for reading only.
    // `calls` (the system's own when null) look at and open it, and must outlive the object.
    PupilFile(const QString& path, const OwnerCheck& owner, FileCalls* calls = nullptr);
    ~PupilFile();
    PupilFile(const PupilFile&) = delete;
    PupilFile& operator=(const PupilFile&) = delete;

    // Why it is not open; nothing when it is.
    std::optional<PupilFileFault> Fault() const { return fault_; }
    QSqlDatabase Connection() const;

  private:
    std::optional<PupilFileFault> Look(const QString& path, const OwnerCheck& owner);
    std::optional<PupilFileFault> OpenReadOnly();

    ChosenFileCalls calls_;
    FileHandle file_;
    QString connectionName_;
    std::optional<PupilFileFault> fault_;
};
