// Qt's start on the display, watched: a display or display platform that cannot be opened
// ends the run with one line saying which, where Qt itself would abort.
#pragma once

#include <QByteArray>
#include <QMessageLogContext>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <mutex>
#include <vector>

// The line for a display platform that did not start, from what the run asked for: the
// -platform and -display options among `arguments` (the program's name first), else the
// environment's QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY. `qtText` is Qt's own fatal
// message, from which the platforms Qt has are named.
QString DisplayFailureLine(const QStringList& arguments, const QProcessEnvironment& environment,
                           const QString& qtText);

// From its making until Started() (or its end), a fatal message from Qt, which Qt gives when
// no display platform can start, prints DisplayFailureLine() to standard error and ends the
// program with status 1. Qt's other messages meanwhile are held back, since on a failed
// start they only say the same at length, and are passed on when the watch ends. One watch
// at a time.
class DisplayStartWatch {
  public:
    explicit DisplayStartWatch(const QStringList& arguments);
    ~DisplayStartWatch();
    DisplayStartWatch(const DisplayStartWatch&) = delete;
    DisplayStartWatch& operator=(const DisplayStartWatch&) = delete;

    // The application exists: Qt's messages go their usual way again.
    void Started();

  private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    // Qt takes a plain function for its messages, so the watch it reports to is found here.
    static DisplayStartWatch* current_;

    QStringList arguments_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;  // Qt may report from any thread
    std::vector<HeldMessage> held_;
    bool watching_ = true;
};
