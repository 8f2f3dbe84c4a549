#include "ui/look/japanese_font.h"

#include <QFontDatabase>

QString DesignFamily() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QString ChooseJapaneseFamily(const QStringList& installedFamilies) {
    const QString candidates[] = {
        DesignFamily(),
        QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("IPAGothic"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("TakaoPGothic"),
        QStringLiteral("Droid Sans Japanese"),
    };
    for (const QString& family : candidates) {
        if (installedFamilies.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return DesignFamily();
}

QString JapaneseFamily() {
    // A family that is not installed, or a list of substitutes, would make Qt search the
    // system's fallback faces for every font it loads; one look at the list costs nothing.
    static const QString chosen = ChooseJapaneseFamily(QFontDatabase::families());
    return chosen;
}

QFont JapaneseFont(double pointSize) {
    QFont font(JapaneseFamily());
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
