// The teacher's reading of the class folders by change: each refresh lists the folders, looks
// at every name, reads only the files that are new or changed since the refresh before, keeps
// each file's figures, drops the files gone and the segments a present one replaces, and sums
// each pupil's figures over their files. One object for one thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "classroom/sqlite/checked_database.h"
#include "classroom/teacher/class_folder_reads.h"
#include "classroom/teacher/file_layouts.h"
#include "classroom/teacher/folder_listing.h"
#include "classroom/teacher/pupil_file.h"
#include "classroom/teacher/pupil_sums.h"
#include "files/file_calls.h"

// A pupil with this many bytes to read takes a while: what was read before is told first.
constexpr std::int64_t kLongRead = 4 * 1024 * 1024;
// A pupil's files beyond these are left out as too large: no game writes so many.
constexpr int kMostFilesOfAPupil = 256;
constexpr std::int64_t kMostKeptOfAPupil = 64 * 1024 * 1024;
// The files listed as left out, at most; the rest are counted.
constexpr int kMostSkippedShown = 500;

struct RefreshAsk {
    QStringList folders;
    int board = 0;  // whose race the reading carries; 0: the preset board
    QDateTime now;  // the end of the last 7 days
    OwnerCheck owner = OwnedByLogin;
    OwnerName ownerName = LoginOfUser;
    GroupMember member = IsGroupMember;  // who may set an assignment: the folder's group
    ReadBudget budget;  // of each file; its cancel flag calls the whole refresh off
    std::int64_t largestFile = kLargestPupilFile;
    // Told the figures so far, at most every `partialEvery`, while the files are read.
    std::function<void(const ClassReading&)> partial;
    std::chrono::milliseconds partialEvery{300};
};

class ClassFolderCache {
  public:
    // `calls` (the system's own when null) look at and read the files, and must outlive it.
    explicit ClassFolderCache(FileCalls* calls = nullptr);

    // Reads what changed and answers every figure; not complete when called off.
    ClassReading Refresh(const RefreshAsk& ask);
    // How many files the refreshes have read since the cache was made, a file read again to
    // keep a game's own tallies counted once more.
    int FilesReadSoFar() const { return filesReadSoFar_; }

  private:
    struct Entry {
        int folder = 0;
        QString name;
        QByteArray path;
        FolderName read;
        struct stat status {};
        std::optional<PupilFileFault> fault;
        QString owner;  // of a file not the pupil's own
        std::shared_ptr<const FileFigures> figures;
        bool seen = false;      // in the latest listing
        bool replaced = false;  // a present segment of the pupil's was merged from it
        bool changed = false;   // since its figures were read: they stand until it is read
        bool Pending() const { return (!figures || changed) && !fault && !replaced; }
    };
    using EntryKey = std::pair<int, QString>;  // folder, name
    using PupilKey = std::pair<int, QString>;  // folder, login
    struct Pupil {
        std::shared_ptr<const PupilSums> sums;
        bool dirty = true;
    };

    void List(int folder);
    void LookAtAssignments();
    void Look(int folder, ListedName&& listed);
    bool Owns(uid_t uid, const QString& login);
    QString NameOf(uid_t uid);
    void DropGone();
    std::vector<std::pair<std::int64_t, PupilKey>> PupilsToRead();
    bool ReadPupil(const PupilKey& pupil);
    std::vector<Entry*> FilesOf(const PupilKey& pupil);
    void MarkReplaced(const PupilKey& pupil);
    bool KeepTalliesApart(const PupilKey& pupil);
    bool ReadEntry(Entry& entry, std::unordered_set<GameKey> detailFor = {});
    bool OwnJournalBeside(const Entry& entry);
    bool WithinPupilsShare(const PupilKey& pupil, const Entry& entry);
    void SumDirtyPupils();
    void SumFolders();
    ClassReading Reading(bool complete) const;
    void TellPartial(bool beforeALongRead);

    ChosenFileCalls calls_;
    FileLayouts layouts_;
    const RefreshAsk* ask_ = nullptr;
    QStringList folders_;
    std::vector<bool> listed_;
    std::map<EntryKey, Entry> entries_;
    std::map<PupilKey, Pupil> pupils_;
    std::vector<std::shared_ptr<const ClassTotals>> folderTotals_;
    std::vector<bool> folderDirty_;
    // Each folder's assignment file and teacher folder as last looked at, and what was found.
    std::vector<std::pair<AssignmentStamp, AssignmentStamp>> assignmentStamps_;
    std::vector<AssignmentLook> assignments_;
    std::map<std::pair<uid_t, QString>, bool> owners_;
    std::map<uid_t, QString> ownerNames_;
    std::set<const Entry*> readThisTime_;
    int filesRead_ = 0;
    int filesReadWhenTold_ = 0;
    int filesToRead_ = 0;
    int filesReadSoFar_ = 0;
    std::chrono::steady_clock::time_point toldAt_;
};
