#include "texts/core_texts.h"

#include <QCoreApplication>

namespace {

// As core/names.cpp and core/check_board.cpp write them, marked here for the translation
// tools. The forms "-3x+2x" ... "12x÷3" are expressions and read the same in every
// language: like any text without a translation, they are shown as they are.
[[maybe_unused]] const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "練習"),   QT_TRANSLATE_NOOP("CoreTexts", "初級"),
    QT_TRANSLATE_NOOP("CoreTexts", "中級"),   QT_TRANSLATE_NOOP("CoreTexts", "上級"),
    QT_TRANSLATE_NOOP("CoreTexts", "すべて"), QT_TRANSLATE_NOOP("CoreTexts", "もうできません"),
    QT_TRANSLATE_NOOP("CoreTexts", "ダメ"),   QT_TRANSLATE_NOOP("CoreTexts", "おめでとう"),
    QT_TRANSLATE_NOOP("CoreTexts", "いい"),
};

}  // namespace

QString CoreText(const std::u16string& text) {
    return QCoreApplication::translate("CoreTexts",
                                       QString::fromStdU16String(text).toUtf8().constData());
}
