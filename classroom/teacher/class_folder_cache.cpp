#include "classroom/teacher/class_folder_cache.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <set>

#include "classroom/teacher/file_reading.h"

namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A segment is never changed once in place; a legacy file is written in place, and a file
// given back under the same name is another file.
bool Unchanged(const struct stat& a, const struct stat& b) {
    return SameFile(a, b) && a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) &&
           SameTime(a.st_ctim, b.st_ctim) && a.st_uid == b.st_uid && a.st_mode == b.st_mode;
}

// What a later look may find gone though the file looks the same.
bool Passing(PupilFileFault fault) {
    return fault == PupilFileFault::Busy || fault == PupilFileFault::Unreadable;
}

std::optional<PupilFileFault> FaultOfLook(const NameLook& look) {
    switch (look.kind) {
        case NameLook::Kind::File:
            return std::nullopt;
        case NameLook::Kind::Link:
            return PupilFileFault::Link;
        case NameLook::Kind::Pipe:
        case NameLook::Kind::Folder:
        case NameLook::Kind::Other:
            return PupilFileFault::NotAFile;
        default:
            return PupilFileFault::Unreadable;
    }
}

bool IsPupils(const FolderName& read) {
    return read.kind == FolderNameKind::Segment || read.kind == FolderNameKind::Legacy;
}

}  // namespace

ClassFolderCache::ClassFolderCache(FileCalls* calls) : calls_(calls) {}

ClassReading ClassFolderCache::Refresh(const RefreshAsk& ask) {
    ask_ = &ask;
    if (ask.folders != folders_) {
        folders_ = ask.folders;
        entries_.clear();
        pupils_.clear();
        listed_.assign(static_cast<std::size_t>(folders_.size()), false);
        folderTotals_.assign(listed_.size(), std::make_shared<const ClassTotals>());
        folderDirty_.assign(listed_.size(), true);
        assignmentStamps_.assign(listed_.size(), {});
        assignments_.assign(listed_.size(), AssignmentLook());
        for (auto& stamps : assignmentStamps_)
            stamps.first.error = stamps.second.error = -1;  // never looked at
    }
    for (auto& [key, entry] : entries_)
        entry.seen = false;
    readThisTime_.clear();
    for (int folder = 0; folder < folders_.size(); ++folder)
        List(folder);
    LookAtAssignments();
    DropGone();
    const std::vector<std::pair<std::int64_t, PupilKey>> toRead = PupilsToRead();
    filesRead_ = 0;
    filesToRead_ = 0;
    for (const auto& [key, entry] : entries_)
        filesToRead_ += entry.Pending() ? 1 : 0;
    toldAt_ = std::chrono::steady_clock::now();
    filesReadWhenTold_ = 0;
    bool complete = true;
    for (const auto& [bytes, pupil] : toRead) {
        TellPartial(bytes >= kLongRead);
        if (!ReadPupil(pupil)) {
            complete = false;
            break;
        }
    }
    SumDirtyPupils();
    SumFolders();
    ClassReading reading = Reading(complete);
    ask_ = nullptr;
    return reading;
}

// Two looks at names a refresh; the file is read again only when it or its folder changed.
void ClassFolderCache::LookAtAssignments() {
    for (int f = 0; f < folders_.size(); ++f) {
        const auto i = static_cast<std::size_t>(f);
        AssignmentStamp folder;
        const QByteArray path = QFile::encodeName(AssignmentFolder(folders_[f]));
        if (calls_->Lstat(path.constData(), &folder.status) != 0) {
            folder.error = errno;
            folder.status = {};
        }
        const std::pair stamps{StampAssignment(*calls_, folders_[f]), folder};
        if (stamps.first == assignmentStamps_[i].first &&
            stamps.second == assignmentStamps_[i].second)
            continue;
        assignmentStamps_[i] = stamps;
        AssignmentLook look = LookAtAssignment(*calls_, folders_[f], ask_->member);
        if (look.owner)
            look.ownerName = NameOf(*look.owner);
        assignments_[i] = std::move(look);
    }
}

// A folder that cannot be listed keeps what was read of it before: a server out of reach
// for a moment takes no pupil away.
void ClassFolderCache::List(int folder) {
    FolderListing listing = ListClassFolder(*calls_, folders_[folder]);
    listed_[static_cast<std::size_t>(folder)] = listing.listed;
    if (!listing.listed) {
        for (auto it = entries_.lower_bound({folder, QString()});
             it != entries_.end() && it->first.first == folder; ++it)
            it->second.seen = true;
        return;
    }
    for (ListedName& name : listing.names)
        Look(folder, std::move(name));
}

void ClassFolderCache::Look(int folder, ListedName&& listed) {
    auto [it, made] = entries_.try_emplace({folder, listed.name});
    Entry& entry = it->second;
    entry.seen = true;
    if (!made && Unchanged(entry.status, listed.look.status) &&
        !(entry.fault && Passing(*entry.fault)))
        return;
    if (entry.figures || entry.replaced)
        pupils_[{folder, entry.read.login}].dirty = true;
    // A file written in place keeps the figures read of it until it is read again.
    std::shared_ptr<const FileFigures> before = std::move(entry.figures);
    entry = Entry();
    entry.folder = folder;
    entry.name = std::move(listed.name);
    entry.path = std::move(listed.path);
    entry.read = std::move(listed.read);
    entry.status = listed.look.status;
    entry.seen = true;
    const uid_t uid = listed.look.status.st_uid;
    if (!IsPupils(entry.read)) {
        entry.fault = PupilFileFault::NotAPupils;
        entry.owner = NameOf(uid);
    } else if ((entry.fault = FaultOfLook(listed.look))) {
    } else if (!Owns(uid, entry.read.login)) {
        entry.fault = PupilFileFault::OtherOwner;
        entry.owner = NameOf(uid);
    } else if (before) {
        entry.figures = std::move(before);
        entry.changed = true;
    }
}

bool ClassFolderCache::Owns(uid_t uid, const QString& login) {
    const auto [it, made] = owners_.try_emplace({uid, login}, false);
    if (made)
        it->second = ask_->owner(uid, login);
    return it->second;
}

QString ClassFolderCache::NameOf(uid_t uid) {
    const auto [it, made] = ownerNames_.try_emplace(uid);
    if (made)
        it->second = ask_->ownerName(uid);
    return it->second;
}

void ClassFolderCache::DropGone() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.figures || it->second.replaced)
            pupils_[{it->second.folder, it->second.read.login}].dirty = true;
        it = entries_.erase(it);
    }
}

// The pupils with files to read, or whose files changed, those with the fewest bytes to
// read first: a few large files, a pupil's or a planted one's, come after everyone else.
std::vector<std::pair<std::int64_t, ClassFolderCache::PupilKey>> ClassFolderCache::PupilsToRead() {
    std::map<PupilKey, std::int64_t> bytes;
    for (const auto& [key, entry] : entries_)
        if (IsPupils(entry.read) && entry.Pending())
            bytes[{entry.folder, entry.read.login}] += entry.status.st_size;
    for (const auto& [key, pupil] : pupils_)
        if (pupil.dirty)
            bytes.try_emplace(key, 0);
    std::vector<std::pair<std::int64_t, PupilKey>> order;
    for (const auto& [key, n] : bytes)
        order.emplace_back(n, key);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return order;
}

// The names of a pupil's files all begin with the login and the legacy file's ending.
std::vector<ClassFolderCache::Entry*> ClassFolderCache::FilesOf(const PupilKey& pupil) {
    std::vector<Entry*> files;
    const QString lead = LegacyFileName(pupil.second);
    for (auto it = entries_.lower_bound({pupil.first, lead});
         it != entries_.end() && it->first.first == pupil.first &&
         it->first.second.startsWith(lead);
         ++it) {
        if (IsPupils(it->second.read) && it->second.read.login == pupil.second)
            files.push_back(&it->second);
    }
    return files;
}

// Segments a present segment of the pupil's was merged from are gone for the reading, also
// before the pupil's game has removed them; only the pupil's own names count.
void ClassFolderCache::MarkReplaced(const PupilKey& pupil) {
    std::set<QString> merged;
    const std::vector<Entry*> files = FilesOf(pupil);
    for (const Entry* file : files) {
        if (!file->figures || file->replaced)
            continue;
        for (const QString& name : file->figures->replaces) {
            const FolderName read = ReadFolderName(name);
            if (read.kind == FolderNameKind::Segment && read.login == pupil.second &&
                name != file->name)
                merged.insert(name);
        }
    }
    for (Entry* file : files) {
        const bool replaced = file->read.kind == FolderNameKind::Segment &&
                              merged.count(file->name) != 0 && !file->fault;
        if (replaced == file->replaced)
            continue;
        file->replaced = replaced;
        file->figures.reset();
        pupils_[pupil].dirty = true;
    }
}

namespace {

// A merged segment is larger than each it was merged from, and newer: read first, it leaves
// them no reading to be done.
bool ReadBefore(const struct stat& a, const struct stat& b) {
    if (a.st_size != b.st_size)
        return a.st_size > b.st_size;
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec)
        return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

}  // namespace

bool ClassFolderCache::ReadPupil(const PupilKey& pupil) {
    for (;;) {
        MarkReplaced(pupil);
        Entry* next = nullptr;
        for (Entry* file : FilesOf(pupil))
            if (file->Pending() && readThisTime_.count(file) == 0 &&
                (next == nullptr || ReadBefore(file->status, next->status)))
                next = file;
        if (next == nullptr)
            break;
        if (!WithinPupilsShare(pupil, *next)) {
            next->fault = PupilFileFault::TooLarge;
            continue;
        }
        if (!ReadEntry(*next))
            return false;
        ++filesRead_;
    }
    pupils_[pupil].dirty = true;
    return KeepTalliesApart(pupil);
}

bool ClassFolderCache::WithinPupilsShare(const PupilKey& pupil, const Entry& entry) {
    int files = 0;
    std::int64_t kept = 0;
    for (const Entry* file : FilesOf(pupil)) {
        if (!file->figures)
            continue;
        ++files;
        kept += file->figures->kept;
    }
    return files < kMostFilesOfAPupil && kept + entry.status.st_size / 4 < kMostKeptOfAPupil;
}

// A game in two of a pupil's files counts in the first, segments before the legacy file;
// every later file keeps that game's own tallies, read again for them where it did not.
bool ClassFolderCache::KeepTalliesApart(const PupilKey& pupil) {
    std::set<const Entry*> tried;
    for (;;) {
        std::vector<Entry*> files;
        for (Entry* file : FilesOf(pupil))
            if (file->figures && !file->replaced)
                files.push_back(file);
        std::stable_partition(files.begin(), files.end(), [](const Entry* e) {
            return e->read.kind == FolderNameKind::Segment;
        });
        std::vector<const FileFigures*> figures;
        for (const Entry* file : files)
            figures.push_back(file->figures.get());
        const std::vector<std::unordered_set<GameKey>> needed = DetailNeeded(figures);
        std::size_t i = 0;
        while (i < files.size() &&
               (tried.count(files[i]) != 0 || KeepsDetail(*figures[i], needed[i])))
            ++i;
        if (i == files.size())
            return true;
        tried.insert(files[i]);
        if (!ReadEntry(*files[i], needed[i]))
            return false;
    }
}

// A journal of the file's own owner: one planted by another makes no damaged file look as
// though it were being written.
bool ClassFolderCache::OwnJournalBeside(const Entry& entry) {
    for (const char* suffix : {"-journal", "-wal"}) {
        const NameLook journal = LookAtName(*calls_, entry.path + suffix);
        if (journal.kind == NameLook::Kind::File && journal.status.st_uid == entry.status.st_uid)
            return true;
    }
    return false;
}

bool ClassFolderCache::ReadEntry(Entry& entry, std::unordered_set<GameKey> detailFor) {
    PupilFileBytes bytes = ReadPupilFileBytes(*calls_, entry.path, entry.status, ask_->largestFile,
                                              ask_->budget.cancel);
    if (bytes.cancelled)
        return false;
    ++filesReadSoFar_;
    const bool legacy = entry.read.kind == FolderNameKind::Legacy;
    std::optional<PupilFileFault> fault = bytes.fault;
    std::shared_ptr<const FileFigures> figures;
    // A legacy file an older game has just made and not written yet.
    if (!fault && bytes.bytes.isEmpty())
        fault = legacy ? PupilFileFault::Busy : PupilFileFault::NotSqlite;
    if (!fault) {
        CheckedDatabase db(std::move(bytes.bytes), ask_->budget);
        FileReading reading = ReadFileFigures(
            db, layouts_, {entry.read.kind, entry.read.login, std::move(detailFor)});
        if (reading.cancelled)
            return false;
        fault = reading.fault;
        // An older game writes its file in place: caught in the middle, it is read again.
        if (legacy && fault == PupilFileFault::Damaged && OwnJournalBeside(entry))
            fault = PupilFileFault::Busy;
        if (!fault)
            figures = std::make_shared<const FileFigures>(std::move(reading.figures));
    }
    readThisTime_.insert(&entry);
    pupils_[{entry.folder, entry.read.login}].dirty = true;
    // Caught being written, a file read before keeps its figures until the next reading.
    if (fault == PupilFileFault::Busy && entry.figures) {
        entry.changed = true;
        return true;
    }
    entry.fault = fault;
    entry.figures = std::move(figures);
    entry.changed = false;
    return true;
}

// Every so often while files are read, and before a pupil whose files take a while, what
// was read since the last telling.
void ClassFolderCache::TellPartial(bool beforeALongRead) {
    if (!ask_->partial || filesRead_ == filesReadWhenTold_)
        return;
    if (!beforeALongRead && std::chrono::steady_clock::now() - toldAt_ < ask_->partialEvery)
        return;
    filesReadWhenTold_ = filesRead_;
    SumDirtyPupils();
    SumFolders();
    ask_->partial(Reading(false));
    toldAt_ = std::chrono::steady_clock::now();
}
