// What a pupil's game publishes into the class folder and the teacher's window reads: the
// names of a pupil's files there, and the layout of a segment, a complete SQLite file of
// ended games that is put into the folder once, by rename, and never changed.
#pragma once

#include <QString>

#include <vector>

// "<login>.mojiclass": the file older games wrote in place, a whole copy of the record.
extern const char kLegacySuffix[];
// The record's layout (its PRAGMA user_version) the last of those games wrote it in.
constexpr int kLegacyFileLayout = 4;
// A segment is "<login>.mojiclass.<id>", the id this many lower-case hexadecimal digits.
constexpr int kSegmentIdLength = 16;
// What a segment's table `segment` says of its layout.
constexpr int kSegmentFormat = 1;
// The most bytes a reader takes of one file in the folder: the pupil's game writes no
// segment longer, and a longer legacy file is read by neither side.
constexpr qint64 kLargestFolderFile = qint64{64} << 20;

enum class FolderNameKind {
    Segment,    // <login>.mojiclass.<id>
    Legacy,     // <login>.mojiclass
    Stray,      // looks like a pupil's file in some other way: another case, a journal
    Temporary,  // .moji-<id>: a file on its way into place
    Other,      // nothing of the game's
};

struct FolderName {
    FolderNameKind kind = FolderNameKind::Other;
    QString login;      // for a segment or a legacy file, case as written
    QString segmentId;  // for a segment
};

// What the name of a file in a class folder stands for. Only the exact case counts:
// "aoki.MOJICLASS" is a stray, not aoki's.
FolderName ReadFolderName(const QString& fileName);
QString SegmentFileName(const QString& login, const QString& segmentId);
QString LegacyFileName(const QString& login);
// A new random id, and the name of a new file on its way into the folder, from the
// system's source of randomness, so that no other pupil can guess either.
QString NewSegmentId();
QString NewTemporaryName();

// The statements that make an empty segment, in order.
extern const char* const kSegmentSchema[];

// A segment's tables with their columns in order: all that a reader accepts in one.
struct SegmentTable {
    const char* name;
    std::vector<const char*> columns;
};
const std::vector<SegmentTable>& SegmentTables();
