// Permission tests as an ordinary player. Root passes every permission check, so under root
// a test case runs again in a child process as the user nobody, where a directory without
// write permission really refuses it; under any other user it simply runs.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <pwd.h>
#include <unistd.h>

inline QStringList AsNobody(QStringList command) {
    return QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups")} +
           command;
}

// `program` where any user may start it: itself, or, when it lies under a directory closed
// to others (a clone in root's home), a copy in a scratch directory that lasts as long as
// the test program.
inline QString ProgramOthersCanRun(const QString& program) {
    if (QProcess::execute(QStringLiteral("setpriv"),
                          AsNobody({QStringLiteral("test"), QStringLiteral("-x"), program})) == 0)
        return program;
    static QTemporaryDir scratch(QStringLiteral("/tmp/moji-unprivileged-XXXXXX"));
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QString copy = scratch.filePath(QFileInfo(program).fileName());
    QFile::setPermissions(scratch.path(), open);
    QFile::copy(program, copy);
    QFile::setPermissions(copy, open);
    return copy;
}

// The user and group ids of nobody, to give a file prepared by root to the player a case
// runs as.
inline std::pair<uid_t, gid_t> NobodyIds() {
    const passwd* nobody = getpwnam("nobody");
    return nobody != nullptr ? std::pair{nobody->pw_uid, nobody->pw_gid}
                             : std::pair<uid_t, gid_t>{65534, 65534};
}

// This test program where the user nobody may start it.
inline QString ProgramNobodyCanRun() {
    static const QString program = ProgramOthersCanRun(QCoreApplication::applicationFilePath());
    return program;
}

// Call first in the test body and return when it answers true: the case has run in the
// child, and its failures have been reported here. `extra` is added to the child's
// environment: the path of what root prepared for it, say.
inline bool RanAsUnprivilegedUser(const QProcessEnvironment& extra = QProcessEnvironment()) {
    if (geteuid() != 0)
        return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=%1.%2")
            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));  // root's may be closed
    environment.insert(extra);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                AsNobody({ProgramNobodyCanRun(), filter, QStringLiteral("--gtest_color=no")}));
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << "as the user nobody:\n"
        << output.toStdString() << child.errorString().toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        << "the case did not run as the user nobody:\n"
        << output.toStdString();
    return true;
}

// A case that needs files of several owners. Run as root, this makes a scratch folder under
// /tmp that others may enter, lets `prepare` fill it, runs the case again as the user nobody
// and answers `done`: the case is over. Run so, it answers the folder's path. Run by
// anyone else, it answers neither, and the case can only be skipped.
struct PreparedFolder {
    bool done = false;
    QString path;
};

inline PreparedFolder FolderPreparedByRoot(const std::function<void(const QString&)>& prepare) {
    static const char variable[] = "MOJI_TEST_PREPARED_FOLDER";
    if (geteuid() != 0)
        return {false, qEnvironmentVariable(variable)};
    QTemporaryDir folder(QStringLiteral("/tmp/moji-prepared-XXXXXX"));
    EXPECT_TRUE(folder.isValid());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                             QFile::ExeGroup);
    prepare(folder.path());
    if (!testing::Test::HasFatalFailure()) {
        QProcessEnvironment environment;
        environment.insert(QLatin1String(variable), folder.path());
        RanAsUnprivilegedUser(environment);
    }
    return {true, QString()};
}
