// Scratch folders and programs for the steps a case runs as other users: made by root under
// the first of the temporary folder, /tmp, /var/tmp and /dev/shm that every user may pass
// through and run programs from, whatever the mode of /tmp, and removed with the object
// that made them.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <memory>

inline QStringList AsNobody(QStringList command) {
    return QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups")} +
           command;
}

// Whether the user nobody may pass through `folder` and start programs kept there: the
// permissions of every folder on the way, and a filesystem mounted without noexec.
inline bool OthersMayEnterAndRun(const QString& folder) {
    struct statvfs filesystem {};
    if (statvfs(QFile::encodeName(folder).constData(), &filesystem) != 0 ||
        (filesystem.f_flag & ST_NOEXEC) != 0)
        return false;
    return QProcess::execute(QStringLiteral("setpriv"),
                             AsNobody({QStringLiteral("test"), QStringLiteral("-d"), folder,
                                       QStringLiteral("-a"), QStringLiteral("-x"), folder})) == 0;
}

// Where the scratch folders for other users go, or, when there is no such place, why not.
struct ScratchPlace {
    QString folder;
    QString whyNone;
};

inline ScratchPlace FindScratchPlace() {
    if (QProcess::execute(QStringLiteral("setpriv"), AsNobody({QStringLiteral("true")})) != 0)
        return {QString(), QStringLiteral("setpriv cannot run a program as the user nobody")};
    QStringList candidates = {QFileInfo(QDir::tempPath()).canonicalFilePath(),
                              QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
                              QStringLiteral("/dev/shm")};
    candidates.removeAll(QString());
    candidates.removeDuplicates();
    for (const QString& candidate : candidates) {
        if (OthersMayEnterAndRun(candidate))
            return {candidate, QString()};
    }
    return {QString(),
            QStringLiteral("no folder that other users may enter and run programs from among ") +
                candidates.join(QStringLiteral(", "))};
}

inline const ScratchPlace& ScratchPlaceForOthers() {
    static const ScratchPlace place = FindScratchPlace();
    return place;
}

// A folder made by root for other users, with `mode` and the owner given, removed with it.
class ScratchForOthers {
  public:
    explicit ScratchForOthers(const char* name, mode_t mode = 0755, uid_t owner = 0,
                              gid_t group = 0) {
        const ScratchPlace& place = ScratchPlaceForOthers();
        if (place.folder.isEmpty()) {
            whyNot_ = place.whyNone;
            return;
        }
        dir_ = std::make_unique<QTemporaryDir>(place.folder + QLatin1Char('/') +
                                               QLatin1String(name) + QStringLiteral("-XXXXXX"));
        const QByteArray path = QFile::encodeName(dir_->path());
        if (!dir_->isValid() || chown(path.constData(), owner, group) != 0 ||
            chmod(path.constData(), mode) != 0) {
            whyNot_ = QStringLiteral("cannot make a folder for other users in ") + place.folder;
            dir_.reset();
        }
    }

    bool IsValid() const { return dir_ != nullptr; }
    const QString& WhyNot() const { return whyNot_; }
    QString Path() const { return IsValid() ? dir_->path() : QString(); }
    QString FilePath(const QString& name) const {
        return IsValid() ? dir_->filePath(name) : QString();
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString whyNot_;
};

// Copies into `folder` the shared libraries `program` loads from where the user nobody may
// not read them (the build's own, by the program's run path).
inline void CopyLibrariesClosedToOthers(const QString& program, const QString& folder) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    EXPECT_TRUE(ldd.waitForFinished(10000)) << "ldd " << program.toStdString();
    const QRegularExpression loaded(QStringLiteral("=> (/\\S+)"));
    for (const QString& line : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split('\n')) {
        const QString library = loaded.match(line).captured(1);
        if (library.isEmpty() || QProcess::execute(QStringLiteral("setpriv"),
                                                   AsNobody({QStringLiteral("test"),
                                                             QStringLiteral("-r"), library})) == 0)
            continue;
        const QString copy = folder + QLatin1Char('/') + QFileInfo(library).fileName();
        EXPECT_TRUE(QFileInfo::exists(copy) || QFile::copy(library, copy))
            << "cannot copy " << library.toStdString() << " to " << copy.toStdString();
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
}

// `program` where any user may start it: itself, or, when it lies under a folder closed to
// others (a clone in root's home), a copy in a scratch folder for others that lasts as long
// as the test program, with the libraries it loads from the build beside it (see
// EnvironmentToRun); empty when there is no such folder.
inline QString ProgramOthersCanRun(const QString& program) {
    if (QProcess::execute(QStringLiteral("setpriv"),
                          AsNobody({QStringLiteral("test"), QStringLiteral("-x"), program})) == 0)
        return program;
    static const ScratchForOthers scratch("moji-programs");
    if (!scratch.IsValid()) {
        ADD_FAILURE() << "no copy of " << program.toStdString() << ": "
                      << scratch.WhyNot().toStdString();
        return QString();
    }
    const QString copy = scratch.FilePath(QFileInfo(program).fileName());
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    EXPECT_TRUE((QFileInfo::exists(copy) || QFile::copy(program, copy)) &&
                QFile::setPermissions(copy, open))
        << "cannot copy " << program.toStdString() << " to " << copy.toStdString();
    CopyLibrariesClosedToOthers(program, scratch.Path());
    return copy;
}

// `environment` for another user's process starting `program` as ProgramOthersCanRun gave
// it: the libraries beside a copy are looked for first.
inline QProcessEnvironment EnvironmentToRun(const QString& program,
                                            QProcessEnvironment environment) {
    const QString beside = QFileInfo(program).path();
    const QString others = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       others.isEmpty() ? beside : beside + QLatin1Char(':') + others);
    return environment;
}
