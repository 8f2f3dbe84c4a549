#include "history/export/replaced_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "files/file_beside.h"
#include "files/file_names.h"
#include "files/name_look.h"

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the player's umask

QString Tr(const char* text) {
    return QCoreApplication::translate("HistoryExport", text);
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
std::optional<QString> RefusalToReplace(FileCalls& calls, const QString& path) {
    const NameLook look = LookAtName(calls, NativeName(path));
    if (!look.Found())
        return std::nullopt;
    if (look.kind == NameLook::Kind::Folder)
        return Tr(QT_TRANSLATE_NOOP("HistoryExport", "同じ名前のフォルダーがあります。"));
    if (!look.mine)
        return Tr(QT_TRANSLATE_NOOP("HistoryExport", "ほかの利用者のファイルです。"));
    return std::nullopt;
}

// A hidden name of its own beside the file: ".record.csv.1f2e3d4c".
QByteArray HiddenNameBeside(const QString& path) {
    const QFileInfo info(path);
    return NativeName(info.dir().filePath(
        QStringLiteral(".%1.%2")
            .arg(info.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
}

// The new file takes the mode of the file it replaces, and is closed before it takes its
// name, so that an error of writing that only the close reports keeps the old file.
FileBeside WriteBesideAndClose(FileCalls& calls, const FileToWrite& file) {
    const NameLook replaced = LookAtName(calls, NativeName(file.path));
    FileBeside made = WriteBeside(
        calls, file.path, [&] { return HiddenNameBeside(file.path); }, kNewFileMode, file.bytes,
        [&](int fd) {
            return replaced.kind != NameLook::Kind::File ||
                   calls.Fchmod(fd, replaced.status.st_mode & 07777) == 0;
        });
    if (made.IsWritten())
        made.Close();
    return made;
}

}  // namespace

std::optional<FilesNotWritten> WriteReplacing(const std::vector<FileToWrite>& files) {
    SystemFileCalls calls;
    return WriteReplacing(calls, files);
}

// The files not put in place are removed as `written` goes.
std::optional<FilesNotWritten> WriteReplacing(FileCalls& calls,
                                              const std::vector<FileToWrite>& files) {
    for (const FileToWrite& file : files) {
        if (const std::optional<QString> refusal = RefusalToReplace(calls, file.path))
            return FilesNotWritten{file.path, *refusal, 0};
    }
    std::vector<FileBeside> written;
    written.reserve(files.size());
    for (const FileToWrite& file : files) {
        FileBeside made = WriteBesideAndClose(calls, file);
        if (!made.IsWritten())
            return FilesNotWritten{file.path, ReasonOf(errno), 0};
        written.push_back(std::move(made));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!written[i].PutInPlace())
            return FilesNotWritten{files[i].path, ReasonOf(errno), static_cast<int>(i)};
    }
    return std::nullopt;
}

QStringList TakenPaths(const QStringList& paths) {
    SystemFileCalls calls;
    QStringList taken;
    for (const QString& path : paths) {
        if (LookAtName(calls, NativeName(path)).Found())
            taken << path;
    }
    return taken;
}
