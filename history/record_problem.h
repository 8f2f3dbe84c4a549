// Why the learning record cannot be read or kept, and the sentence that tells the player.
#pragma once

#include <QString>

class QSqlError;

enum class RecordFault {
    None,
    Busy,               // another game held the file longer than a write waits; rows wait
    NotAFile,           // a folder, pipe, link or the like in the place of the file or a journal
    OtherUsersFile,     // the file or one of its journals belongs to another user
    FolderNotWritable,  // the folder takes no new file, or cannot be made
    FileNotWritable,
    NewerProgram,  // made by a newer version of the game, and left as it is
    DamagedKept,   // damaged, and it could not be moved aside: left as it is
    DiskFull,
    HeldElsewhere,   // on a file server, another program holds it open in WAL mode
    InUseElsewhere,  // on a file server, a game of another computer keeps it
    NotAnswering,    // the file did not answer within the time a window waits for it
    Failed,          // anything else, in SQLite's words
};

struct RecordProblem {
    RecordProblem() = default;
    RecordProblem(RecordFault f, const QString& about, const QString& words = QString())
        : fault(f), path(about), detail(words) {}

    RecordFault fault = RecordFault::None;
    QString path;    // the file or folder it is about
    QString detail;  // SQLite's words, for Failed

    explicit operator bool() const { return fault != RecordFault::None; }
    // A fault that the next write will meet again, so that the rows waiting for it are lost
    // when the program ends; another game's short hold on the file is none.
    bool Lasting() const { return fault != RecordFault::None && fault != RecordFault::Busy; }
};

// What an SQLite error on the record at `path` comes from; a refusal to open or to write is
// put down to the folder or the file when either may not be written.
RecordProblem ProblemOf(const QSqlError& error, const QString& path);

// One sentence in the player's language, naming the file or folder.
QString RecordProblemText(const RecordProblem& problem);
