#include "ui/core_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// As core/names.cpp and core/check_board.cpp write them. The forms "-3x+2x" ... "12x÷3"
// are expressions and read the same in every language.
const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "練習"),   QT_TRANSLATE_NOOP("CoreTexts", "初級"),
    QT_TRANSLATE_NOOP("CoreTexts", "中級"),   QT_TRANSLATE_NOOP("CoreTexts", "上級"),
    QT_TRANSLATE_NOOP("CoreTexts", "すべて"), QT_TRANSLATE_NOOP("CoreTexts", "もうできません"),
    QT_TRANSLATE_NOOP("CoreTexts", "ダメ"),   QT_TRANSLATE_NOOP("CoreTexts", "おめでとう"),
    QT_TRANSLATE_NOOP("CoreTexts", "いい"),
};

}  // namespace

QString CoreText(const std::u16string& text) {
    const QString shown = QString::fromStdU16String(text);
    const QByteArray source = shown.toUtf8();
    const auto known = std::find_if(std::begin(kCoreTexts), std::end(kCoreTexts),
                                    [&](const char* t) { return source == t; });
    if (known == std::end(kCoreTexts))
        return shown;
    return QCoreApplication::translate("CoreTexts", *known);
}
