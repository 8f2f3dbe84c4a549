// The teacher's writing of the assignment apart from the window: the window's thread never
// waits on it, its outcome comes back on that thread, and a window gone by then is told
// nothing.
#include "play/classroom/assignment_writing_apart.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

TEST(AssignmentWritingApart, TheWindowsThreadGoesOnAndHearsTheOutcomeOnItself) {
    QObject window;
    std::atomic<bool> release{false};
    QStringList heard;
    QThread* heardOn = nullptr;
    QElapsedTimer took;
    took.start();
    WriteApart(
        window,
        [&release] {
            while (!release)
                QThread::msleep(5);
            return QStringList{QStringLiteral("7a: full")};
        },
        [&](const QStringList& failed) {
            heard = failed;
            heardOn = QThread::currentThread();
        });
    EXPECT_LT(took.elapsed(), 100) << "a held-up write does not hold the window";
    QTest::qWait(50);
    EXPECT_TRUE(heard.isEmpty());
    release = true;
    for (int i = 0; i < 200 && heard.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(heard, QStringList{QStringLiteral("7a: full")});
    EXPECT_EQ(heardOn, window.thread());
}

TEST(AssignmentWritingApart, AWindowGoneBeforeTheWriteEndsIsToldNothing) {
    auto window = std::make_unique<QObject>();
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto told = std::make_shared<bool>(false);
    WriteApart(
        *window,
        [release] {
            while (!*release)
                QThread::msleep(5);
            return QStringList();
        },
        [told](const QStringList&) { *told = true; });
    window.reset();
    *release = true;
    QTest::qWait(200);
    EXPECT_FALSE(*told);
}

}  // namespace
