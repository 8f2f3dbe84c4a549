#include "history/record_hold.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "files/file_names.h"
#include "files/open_file.h"

namespace {

constexpr mode_t kHoldMode = 0600;
// Byte 0 is taken while a game looks for the others and takes its own byte, so that two games
// starting at once see each other; the bytes after it are one a computer and mount.
constexpr off_t kSlots = off_t{1} << 20;
constexpr int kGateTries = 100;
constexpr std::chrono::milliseconds kBetweenTries{20};

bool Unsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// This boot of this computer, and the mount the record lies on: the games that share one
// client's pages of the file.
off_t OwnSlot(const struct stat& status) {
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    std::string key = boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed().toStdString()
                                                     : std::to_string(gethostid());
    key += '/' + std::to_string(status.st_dev);
    return 1 + static_cast<off_t>(std::hash<std::string>{}(key) % static_cast<size_t>(kSlots));
}

struct flock Range(short type, off_t start, off_t length) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return lock;
}

}  // namespace

QString RecordHoldPath(const QString& recordPath) {
    return recordPath + QStringLiteral(".held");
}

RecordHold::Taken RecordHold::Take(const QString& recordPath) {
    file_.Reset();
    struct stat status {};
    FileHandle file = OpenRegularFile(calls_, NativeName(RecordHoldPath(recordPath)),
                                      O_RDWR | O_CREAT, kHoldMode, status);
    if (!file.IsOpen() || status.st_uid != geteuid())
        return Taken::Failed;
    struct flock gate = Range(F_WRLCK, 0, 1);
    int tries = 0;
    while (calls_.Fcntl(file.Fd(), F_OFD_SETLK, &gate) != 0) {
        if (Unsupported(errno)) {
            file_ = std::move(file);
            return Taken::Held;
        }
        if ((errno != EAGAIN && errno != EACCES) || ++tries == kGateTries)
            return Taken::Failed;
        std::this_thread::sleep_for(kBetweenTries);
    }
    const off_t own = OwnSlot(status);
    struct flock mine = Range(F_RDLCK, own, 1);
    struct flock before = Range(F_WRLCK, 1, own - 1);
    struct flock after = Range(F_WRLCK, own + 1, kSlots - own);
    const bool looked = calls_.Fcntl(file.Fd(), F_OFD_SETLK, &mine) == 0 &&
                        (own == 1 || calls_.Fcntl(file.Fd(), F_OFD_GETLK, &before) == 0) &&
                        (own == kSlots || calls_.Fcntl(file.Fd(), F_OFD_GETLK, &after) == 0);
    const bool alone =
        (own == 1 || before.l_type == F_UNLCK) && (own == kSlots || after.l_type == F_UNLCK);
    struct flock open = Range(F_UNLCK, 0, 1);
    calls_.Fcntl(file.Fd(), F_OFD_SETLK, &open);
    if (!looked)
        return Taken::Failed;
    if (!alone)
        return Taken::Elsewhere;
    file_ = std::move(file);
    return Taken::Held;
}
