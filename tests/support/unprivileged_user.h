// Permission tests as an ordinary player. Root passes every permission check, so under root
// a test case runs again in a child process as the user nobody, where a directory without
// write permission really refuses it; under any other user it simply runs.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "tests/support/others_scratch.h"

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
// child, and its failures have been reported here, or it has been skipped, saying why. `extra`
// is added to the child's environment: the path of what root prepared for it, say. The
// child's temporary and runtime folder is one of its own, as root's may be closed.
inline bool RanAsUnprivilegedUser(const QProcessEnvironment& extra = QProcessEnvironment()) {
    if (geteuid() != 0)
        return false;
    const auto [user, group] = NobodyIds();
    const ScratchForOthers temporary("moji-nobody", 0700, user, group);
    if (!temporary.IsValid()) {
        [&] {
            GTEST_SKIP() << "cannot run as the user nobody: " << temporary.WhyNot().toStdString();
        }();
        return true;
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=%1.%2")
            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcessEnvironment environment =
        EnvironmentToRun(ProgramNobodyCanRun(), QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("TMPDIR"), temporary.Path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporary.Path());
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

// A case that needs files of several owners. Run as root, this makes a scratch folder that
// others may enter, lets `prepare` fill it, runs the case again as the user nobody and
// answers `done`: the case is over (or skipped, saying why, where no such folder can be
// made). Run so, it answers the folder's path. Run by anyone else, it answers neither, and
// the case can only be skipped.
struct PreparedFolder {
    bool done = false;
    QString path;
};

inline PreparedFolder FolderPreparedByRoot(const std::function<void(const QString&)>& prepare) {
    static const char variable[] = "MOJI_TEST_PREPARED_FOLDER";
    if (geteuid() != 0)
        return {false, qEnvironmentVariable(variable)};
    const ScratchForOthers folder("moji-prepared", 0755);
    if (!folder.IsValid()) {
        [&] { GTEST_SKIP() << "no folder to prepare: " << folder.WhyNot().toStdString(); }();
        return {true, QString()};
    }
    prepare(folder.Path());
    if (!testing::Test::HasFatalFailure()) {
        QProcessEnvironment environment;
        environment.insert(QLatin1String(variable), folder.Path());
        RanAsUnprivilegedUser(environment);
    }
    return {true, QString()};
}
