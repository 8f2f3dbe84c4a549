// Which language a run speaks, from the desktop's locale and --lang, and the translations
// that are installed for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/language.h"
#include "tests/ui/language/language_fixture.h"

namespace {

// Each row gives ChooseLanguage a locale alone, with no language asked for. English needs "en" in
// either case as the whole language part, closed by the end of the text or by "_", "-" or "@".
TEST(LanguageTest, EnglishForAnEnglishLocaleAndJapaneseForEveryOther) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // "eng" and "ena_XY" begin with "en" and still give Japanese, so comparing the first two
    // letters would not do.
    const Case cases[] = {
        {"en", Language::English},          {"en_US", Language::English},
        {"en_GB.UTF-8", Language::English}, {"en-AU", Language::English},
        {"EN_us", Language::English},       {"en@euro", Language::English},
        {"ja_JP", Language::Japanese},      {"ja_JP.eucJP", Language::Japanese},
        {"de_DE", Language::Japanese},      {"fr", Language::Japanese},
        {"eo", Language::Japanese},         {"C", Language::Japanese},
        {"POSIX", Language::Japanese},      {"", Language::Japanese},
        {"eng", Language::Japanese},        {"ena_XY", Language::Japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.locale)), c.expected);
    }
}

// The third row shows that a language asked for also wins where the locale alone would fall back
// to Japanese.
TEST(LanguageTest, TheLanguageAskedForWinsOverTheLocale) {
    EXPECT_EQ(ChooseLanguage(QStringLiteral("en_US"), Language::Japanese), Language::Japanese);
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ja_JP"), Language::English), Language::English);
    EXPECT_EQ(ChooseLanguage(QStringLiteral("de_DE"), Language::English), Language::English);
}

// Japanese is the texts' own language: it needs no translation of the game's, and Qt's
// buttons follow the language too.
TEST(LanguageTest, InstalledTranslationsFollowTheLanguage) {
    struct Case {
        Language language;
        const char* menu;
        const char* cancel;
    };
    const Case cases[] = {
        {Language::Japanese, "スタート", "キャンセル"},
        {Language::English, "Start", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        // Made before the box, so that Qt's texts are in place when the buttons get theirs, and
        // gone at the end of each turn, before the next language is installed.
        ScopedLanguage language(c.language);
        // translate() gives back its source text when no translator knows it, which is how the
        // Japanese row passes.
        EXPECT_EQ(QCoreApplication::translate("MainMenu", "スタート"), QString::fromUtf8(c.menu));
        QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
    // The last turn was English, so the Japanese text here shows that "Start" went with its
    // translators.
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "スタート"), QStringLiteral("スタート"))
        << "the translations are taken away with their owner";
}

}  // namespace
