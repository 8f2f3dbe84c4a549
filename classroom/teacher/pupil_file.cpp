#include "classroom/teacher/pupil_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "files/name_look.h"
#include "files/open_file.h"

namespace {

// A read at a time: a reading called off waits for one at most.
constexpr std::int64_t kReadChunk = 1024 * 1024;

bool Unchanged(const struct stat& a, const struct stat& b) {
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::optional<PupilFileFault> FaultOfOpening(OpenedFile::Outcome outcome) {
    switch (outcome) {
        case OpenedFile::Outcome::Opened:
            return std::nullopt;
        case OpenedFile::Outcome::Link:
            return PupilFileFault::Link;
        case OpenedFile::Outcome::NotAFile:
            return PupilFileFault::NotAFile;
        case OpenedFile::Outcome::NotTheFileLookedAt:
            return PupilFileFault::Busy;  // replaced since it was looked at
        case OpenedFile::Outcome::Failed:
            break;
    }
    return PupilFileFault::Unreadable;
}

std::optional<struct passwd> UserEntry(uid_t uid, std::vector<char>& buffer) {
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return entry;
}

}  // namespace

bool OwnedByLogin(uid_t uid, const QString& login) {
    std::vector<char> buffer(16384);
    const std::optional<struct passwd> entry = UserEntry(uid, buffer);
    return entry && QString::fromLocal8Bit(entry->pw_name) == login;
}

QString LoginOfUser(uid_t uid) {
    std::vector<char> buffer(16384);
    const std::optional<struct passwd> entry = UserEntry(uid, buffer);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// The file is held to be the one looked at: a pipe would hold the reading up, and a link
// would show another's file under a pupil's name. Its size is told by the descriptor, and
// a file that changes while it is read is read again at a later reading.
PupilFileBytes ReadPupilFileBytes(FileCalls& calls, const QByteArray& path,
                                  const struct stat& looked, std::int64_t largest,
                                  const std::atomic<bool>* cancel) {
    PupilFileBytes read;
    if (looked.st_size > largest) {
        read.fault = PupilFileFault::TooLarge;
        return read;
    }
    NameLook look;
    look.kind = NameLook::Kind::File;
    look.status = looked;
    OpenedFile opened = OpenLookedAt(calls, path, O_RDONLY, look);
    if ((read.fault = FaultOfOpening(opened.outcome)))
        return read;
    const std::int64_t size = opened.status.st_size;
    if (size > largest) {
        read.fault = PupilFileFault::TooLarge;
        return read;
    }
    read.bytes.resize(static_cast<qsizetype>(size));
    for (std::int64_t at = 0; at < size;) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            read.cancelled = true;
            read.bytes.clear();
            return read;
        }
        const std::size_t chunk = static_cast<std::size_t>(std::min(kReadChunk, size - at));
        const ssize_t n = calls.Pread(opened.file.Fd(), read.bytes.data() + at, chunk, at);
        if (n <= 0) {
            read.fault = n < 0 ? PupilFileFault::Unreadable : PupilFileFault::Busy;
            read.bytes.clear();
            return read;
        }
        at += n;
    }
    struct stat after {};
    if (calls.Fstat(opened.file.Fd(), &after) != 0) {
        read.fault = PupilFileFault::Unreadable;
    } else if (!Unchanged(opened.status, after)) {
        read.fault = PupilFileFault::Busy;
    }
    if (read.fault)
        read.bytes.clear();
    return read;
}
