// A unit's timer fired by the test itself, as the event loop fires it once its interval is
// up, so that a case about what follows after some time waits on no real clock.
#pragma once

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>

// Fails, firing nothing, where the timer is missing or not running: a stopped timer would
// never have fired. A single-shot timer is stopped first, as it is when it fires.
inline ::testing::AssertionResult FireTimer(QTimer* timer) {
    if (timer == nullptr)
        return ::testing::AssertionFailure() << "no such timer";
    if (!timer->isActive())
        return ::testing::AssertionFailure()
               << "the timer " << timer->objectName().toStdString() << " is not running";
    if (timer->isSingleShot())
        timer->stop();
    if (!QMetaObject::invokeMethod(timer, "timeout"))
        return ::testing::AssertionFailure() << "the timer's timeout cannot be called";
    return ::testing::AssertionSuccess();
}
