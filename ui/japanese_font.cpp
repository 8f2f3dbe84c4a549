/*
 * Makes fonts of the design family, registering its substitutes first so that Qt can fall back on
 * them where the family is not installed.
 */
#include "ui/japanese_font.h"

#include <QStringList>

QString DesignFamily() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

void RegisterFontSubstitutions() {
    static bool registered = false;
    // insertSubstitutions appends to the list, so later calls must stop here.
    if (registered)
        return;
    registered = true;
    QFont::insertSubstitutions(
        DesignFamily(), {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                         QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                         QStringLiteral("TakaoPGothic"), QStringLiteral("Droid Sans Japanese")});
}

QFont JapaneseFont(double pointSize) {
    RegisterFontSubstitutions();
    QFont font(DesignFamily());
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
