// The teacher's writing of the assignment into the class folders, on a thread of its own: a
// file server that does not answer holds up no window, and what the writing met is told on
// the window's thread, unless the window has gone by then.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

// Runs `write` apart and then `done` with its sentences on the thread of `receiver`, while
// `receiver` lives.
void WriteApart(QObject& receiver, std::function<QStringList()> write,
                std::function<void(const QStringList& failed)> done);
