#include "play/classroom/assignment_writing_apart.h"

#include <QCoreApplication>
#include <QPointer>

#include <thread>
#include <utility>

// The thread is left to itself: a write a server holds up ends when the server answers.
void WriteApart(QObject& receiver, std::function<QStringList()> write,
                std::function<void(const QStringList& failed)> done) {
    QPointer<QObject> guard(&receiver);
    std::thread([guard, write = std::move(write), done = std::move(done)]() mutable {
        const QStringList failed = write();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, failed, done = std::move(done)] {
                if (guard)
                    done(failed);
            },
            Qt::QueuedConnection);
    }).detach();
}
