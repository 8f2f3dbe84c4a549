// The line that says which display or display platform could not be opened: from the
// options Qt reads itself, else from the environment, with the platforms Qt names.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "app/display_start.h"

namespace {

// The expected lines take "minimal, offscreen, xcb" from this text without its closing full stop.
const QString kQtFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb.\n");

// The rows fix an order of precedence: -platform beats QT_QPA_PLATFORM, which beats
// XDG_SESSION_TYPE, and -display beats DISPLAY. A platform value is cut at the first ":" or ";",
// so "vnc:size=800x600" is reported as "vnc" and "wayland;xcb" as Wayland. With no WAYLAND_DISPLAY
// the name falls back to "wayland-0"; an empty DISPLAY counts as one not set.
TEST(DisplayFailureLine, NamesTheDisplayOrPlatformAskedFor) {
    const struct {
        QStringList arguments;  // after the program's name
        QStringList environment;
        const char* line;
    } cases[] = {
        {{}, {"DISPLAY=:97"}, "moji: cannot open the display ':97'"},
        {{}, {}, "moji: cannot open a display: DISPLAY is not set"},
        {{},
         {"QT_QPA_PLATFORM=xcb", "DISPLAY="},
         "moji: cannot open a display: DISPLAY is not set"},
        {{"-display", ":5"}, {"DISPLAY=:97"}, "moji: cannot open the display ':5'"},
        {{"--display", ":6"}, {}, "moji: cannot open the display ':6'"},
        {{},
         {"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=host:1"},
         "moji: cannot open the display 'host:1'"},
        {{"-platform", "bogus"},
         {"QT_QPA_PLATFORM=offscreen", "DISPLAY=:0"},
         "moji: cannot start the display platform 'bogus'; the platforms are minimal, "
         "offscreen, xcb"},
        // The last -platform holds, as Qt reads it.
        {{"-platform", "xcb", "--platform", "eglfs"},
         {},
         "moji: cannot start the display platform 'eglfs'; the platforms are minimal, "
         "offscreen, xcb"},
        {{},
         {"QT_QPA_PLATFORM=vnc:size=800x600"},
         "moji: cannot start the display platform 'vnc'; the platforms are minimal, "
         "offscreen, xcb"},
        {{},
         {"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=wayland-1"},
         "moji: cannot open the Wayland display 'wayland-1'"},
        {{"-platform", "wayland"}, {}, "moji: cannot open the Wayland display 'wayland-0'"},
        {{}, {"XDG_SESSION_TYPE=wayland"}, "moji: cannot open the Wayland display 'wayland-0'"},
        {{}, {"XDG_SESSION_TYPE=x11", "DISPLAY=:1"}, "moji: cannot open the display ':1'"},
        {{},
         {"XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM=xcb", "DISPLAY=:2"},
         "moji: cannot open the display ':2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + " | " +
                     c.environment.join(QLatin1Char(' ')).toStdString());
        // Starts empty and not from the system's environment, so the session the tests run in
        // cannot change which display is named.
        QProcessEnvironment environment;
        // Splits at the first "=" and keeps the rest whole: "QT_QPA_PLATFORM=vnc:size=800x600"
        // gives the value "vnc:size=800x600", with its own "=" intact.
        for (const QString& pair : c.environment)
            environment.insert(pair.section(QLatin1Char('='), 0, 0),
                               pair.section(QLatin1Char('='), 1));
        // The program's name goes first, since the function takes the full argument list.
        const QStringList arguments = QStringList{QStringLiteral("moji")} + c.arguments;
        EXPECT_EQ(DisplayFailureLine(arguments, environment, kQtFatal), QString::fromUtf8(c.line));
    }
}

TEST(DisplayFailureLine, LeavesOutThePlatformsWhenQtNamesNone) {
    // This text has no list of plugins to read, so the line must end after the platform's name,
    // without an empty "the platforms are" clause.
    EXPECT_EQ(DisplayFailureLine(
                  {QStringLiteral("moji"), QStringLiteral("-platform"), QStringLiteral("bogus")},
                  QProcessEnvironment(), QStringLiteral("something else")),
              QStringLiteral("moji: cannot start the display platform 'bogus'"));
}

}  // namespace
