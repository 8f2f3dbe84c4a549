/*
 * Replaces a group of files in three passes, so that most failures come before any target is
 * touched. WriteReplacing first checks every target, then writes each file under a temporary name
 * in the target's own folder, then renames them in order. The temporary names sit at the same
 * index as their files, which lets the rename pass and the cleanup find them. The helpers report
 * failure through errno, which ReasonOf turns into words.
 */
#include "history/replaced_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kTriesForAFreeName = 100;

QString Tr(const char* text) {
    return QCoreApplication::translate("HistoryExport", text);
}

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

QString ReasonOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "書き込みが許されていません。"));
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "ディスクがいっぱいです。"));
        case ENOENT:
        case ENOTDIR:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "フォルダーがありません。"));
        case EROFS:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "書き込めない場所です。"));
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

// What lies at the name, if anything, may be replaced by a new file of this user's.
std::optional<QString> RefusalToReplace(const QString& path) {
    struct stat status {};
    // Nothing is refused when lstat fails; a missing folder, for one, is met again by open in
    // WriteBeside and reported from there.
    if (lstat(Name(path).constData(), &status) != 0)
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return Tr(QT_TRANSLATE_NOOP("HistoryExport", "同じ名前のフォルダーがあります。"));
    if (status.st_uid != geteuid())
        return Tr(QT_TRANSLATE_NOOP("HistoryExport", "ほかの利用者のファイルです。"));
    return std::nullopt;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 4 of 10 went out, the next call starts at byte
        // 4 with 6 left.
        const ssize_t n =
            write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure, since a write that makes no progress would keep the loop going.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new file beside `path` that nothing else could have made or linked: O_EXCL and
// O_NOFOLLOW refuse any name already taken. It takes the mode of the file it replaces.
// Empty, with errno set, when none could be written.
QString WriteBeside(const FileToWrite& file) {
    const QFileInfo info(file.path);
    struct stat replaced {};
    // Only a regular file hands on its mode; in place of a link or pipe the new file keeps the
    // mode it was created with.
    const bool ownFile =
        lstat(Name(file.path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    for (int i = 0; i < kTriesForAFreeName; ++i) {
        // For "a.csv" and the number 42 this gives ".a.csv.0000002a" in the same folder, as rename
        // cannot cross filesystems.
        const QString name = info.dir().filePath(
            QStringLiteral(".%1.%2")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const int fd = open(Name(name).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; any other error would meet the next name as
        // well.
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return QString();
        // fchmod is not cut down by the umask as the mode given to open is; the mask 07777 drops
        // the file-type bits.
        bool written = WriteAll(fd, file.bytes) && fsync(fd) == 0 &&
                       (!ownFile || fchmod(fd, replaced.st_mode & 07777) == 0);
        // close and unlink can change errno, and the caller builds its reason from it.
        const int writeError = errno;
        // close stands on the left so that it runs even after a failed write.
        written = close(fd) == 0 && written;
        if (written)
            return name;
        unlink(Name(name).constData());
        errno = writeError;
        return QString();
    }
    errno = EEXIST;
    return QString();
}

void RemoveAll(const std::vector<QString>& names, std::size_t from) {
    for (std::size_t i = from; i < names.size(); ++i)
        unlink(Name(names[i]).constData());
}

}  // namespace

std::optional<FilesNotWritten> WriteReplacing(const std::vector<FileToWrite>& files) {
    for (const FileToWrite& file : files) {
        if (const std::optional<QString> refusal = RefusalToReplace(file.path))
            return FilesNotWritten{file.path, *refusal, 0};
    }
    std::vector<QString> written;
    for (const FileToWrite& file : files) {
        const QString name = WriteBeside(file);
        if (name.isEmpty()) {
            // Copied before RemoveAll, whose unlink calls can overwrite errno.
            const int error = errno;
            RemoveAll(written, 0);
            return FilesNotWritten{file.path, ReasonOf(error), 0};
        }
        written.push_back(name);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (rename(Name(written[i]).constData(), Name(files[i].path).constData()) != 0) {
            const int error = errno;
            // Names before i have been renamed away. If the second of three files fails, i is 1:
            // temporaries 1 and 2 are removed and inPlace is 1.
            RemoveAll(written, i);
            return FilesNotWritten{files[i].path, ReasonOf(error), static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

QStringList TakenPaths(const QStringList& paths) {
    QStringList taken;
    for (const QString& path : paths) {
        struct stat status {};
        // A path whose lstat fails for whatever reason is left out; the others keep their order.
        if (lstat(Name(path).constData(), &status) == 0)
            taken << path;
    }
    return taken;
}
