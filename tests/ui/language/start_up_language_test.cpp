// The language a whole start-up settles on, from the locale of its environment and --lang:
// each case starts the program in a process of its own, which reports the main window's
// caption once it is shown and ends there.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/start_up.h"

namespace {

[[noreturn]] void StartAndReportCaption(const char* locale, std::vector<std::string> arguments,
                                        const QString& home) {
    setenv("LC_ALL", locale, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The player's settings and ranking stay out of the way.
    setenv("HOME", qPrintable(home), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home + QStringLiteral("/data")), 1);
    arguments.insert(arguments.begin(), "moji");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    RunProgram(argc, argv.data(), [](QMainWindow& window) {
        std::fprintf(stderr, "caption=%s\n", window.windowTitle().toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(0);
    });
    std::_Exit(1);
}

TEST(StartUpLanguageTest, TheLocaleChoosesAndLangOverridesIt) {
    struct Case {
        const char* locale;
        std::vector<std::string> arguments;
        bool english;
    };
    const Case cases[] = {
        {"en_US.UTF-8", {}, true},
        {"en_GB.UTF-8", {}, true},
        {"ja_JP.UTF-8", {}, false},
        {"de_DE.UTF-8", {}, false},  // no German translation: the game's own language
        {"C.UTF-8", {}, false},
        {"en_US.UTF-8", {"--lang", "ja"}, false},
        {"ja_JP.UTF-8", {"--lang", "en"}, true},
        {"C.UTF-8", {"--lang=en"}, true},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << testing::PrintToString(c.arguments));
        EXPECT_EXIT(StartAndReportCaption(c.locale, c.arguments, home.path()),
                    testing::ExitedWithCode(0),
                    c.english ? "caption=Velmora Letter Expressions \\(Orvane\\)"
                              : "caption=Velmora\xE3\x80\x80\xE6\x96\x87\xE5\xAD\x97\xE3\x81\xAE"
                                "\xE5\xBC\x8F\\(Orvane\\)");
    }
}

}  // namespace
