/*
 * Replaces Qt's abort on a failed display start with one readable line and exit status 1. While a
 * watch lives, its message handler queues ordinary messages and treats a fatal one as the failed
 * start, working out from the arguments and the environment which display was meant. Ending the
 * watch restores the earlier handler and replays the queue in order. The watch has to be made
 * before the application object and ended once that exists, or later fatal messages would be
 * reported as display failures too.
 */
#include "app/display_start.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The value after the last `-name` or `--name`, as Qt reads its own options; empty when
// none is given.
QString LastValueOf(const QStringList& arguments, const QString& name) {
    QString value;
    // The bound leaves out a name that is the last word, since no value follows it.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        QString argument = arguments[i];
        // One dash is dropped, so "--platform" and "-platform" compare equal.
        if (argument.startsWith(QLatin1String("--")))
            argument.remove(0, 1);
        // The index moves past the value, so a value is never read as an option name.
        if (argument == QLatin1Char('-') + name)
            value = arguments[++i];
    }
    return value;
}

// The first platform of a list such as "wayland;xcb", without its options ("xcb:opt=1").
QString PlatformName(const QString& platforms) {
    return platforms.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

// Qt ends its fatal message with "Available platform plugins are: a, b, c."
QString PlatformsQtHas(const QString& qtText) {
    const QString lead = QStringLiteral("Available platform plugins are: ");
    const int at = qtText.indexOf(lead);
    if (at < 0)
        return QString();
    QString list = qtText.mid(at + lead.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    return list;
}

}  // namespace

QString DisplayFailureLine(const QStringList& arguments, const QProcessEnvironment& environment,
                           const QString& qtText) {
    QString platforms = LastValueOf(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Without a platform asked for, Qt takes the session's kind, or else the X display.
    if (platforms.isEmpty() &&
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
        platforms = QStringLiteral("wayland");
    const QString platform = PlatformName(platforms);
    const QString lead = QStringLiteral("moji: ");
    if (platform.isEmpty() || platform == QLatin1String("xcb")) {
        QString display = LastValueOf(arguments, QStringLiteral("display"));
        if (display.isEmpty())
            display = environment.value(QStringLiteral("DISPLAY"));
        if (display.isEmpty())
            return lead + QStringLiteral("cannot open a display: DISPLAY is not set");
        return lead + QStringLiteral("cannot open the display '%1'").arg(display);
    }
    // The prefix test also covers variants such as "wayland-egl".
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display =
            environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        return lead + QStringLiteral("cannot open the Wayland display '%1'").arg(display);
    }
    QString line = lead + QStringLiteral("cannot start the display platform '%1'").arg(platform);
    const QString available = PlatformsQtHas(qtText);
    if (!available.isEmpty())
        line += QStringLiteral("; the platforms are %1").arg(available);
    return line;
}

DisplayStartWatch* DisplayStartWatch::current_ = nullptr;

DisplayStartWatch::DisplayStartWatch(const QStringList& arguments) : arguments_(arguments) {
    // Set before the handler is installed, since Handle() finds the watch through this pointer.
    current_ = this;
    previous_ = qInstallMessageHandler(&DisplayStartWatch::Handle);
}

DisplayStartWatch::~DisplayStartWatch() {
    Started();
}

void DisplayStartWatch::Started() {
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A second call does nothing, so the destructor can call this safely after an explicit
        // Started().
        if (!watching_)
            return;
        watching_ = false;
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        held.swap(held_);
    }
    // The messages are replayed after the lock is released, so the earlier handler never runs
    // while the mutex is held.
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        previous_(m.type, context, m.text);
    }
}

void DisplayStartWatch::Handle(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    DisplayStartWatch* watch = current_;
    if (watch == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(watch->mutex_);
    if (type != QtFatalMsg) {
        // The context holds bare pointers that may not outlive this call, so its strings are
        // copied.
        watch->held_.push_back({type, QByteArray(context.file), QByteArray(context.function),
                                QByteArray(context.category), context.line, text});
        return;
    }
    const QString line =
        DisplayFailureLine(watch->arguments_, QProcessEnvironment::systemEnvironment(), text);
    // _Exit() does not flush stdio buffers, so pending standard output would be lost without this.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Qt would abort on return; the half-made application is left as it is.
    std::_Exit(1);
}
