// The windows in one language for the length of a test, through the translations the
// program installs for it; they are taken away again when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <ostream>

#include "app/language.h"

class ScopedLanguage {
  public:
    explicit ScopedLanguage(Language language) {
        EXPECT_TRUE(InstallLanguage(*QCoreApplication::instance(), language, translators_))
            << "the game's translation is not embedded";
    }

  private:
    Translators translators_;
};

inline const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

// Names the language in test names and failures.
inline void PrintTo(Language language, std::ostream* out) {
    *out << LanguageCode(language);
}

// The text expected in the language: the Japanese one, written into the program, or its
// English translation.
inline QString InLanguage(Language language, const char* japanese, const char* english) {
    return QString::fromUtf8(language == Language::English ? english : japanese);
}
