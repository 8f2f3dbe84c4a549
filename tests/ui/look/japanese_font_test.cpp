// Which face the windows ask for, among the families a machine has installed.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "ui/look/japanese_font.h"

namespace {

// Tests the choice of a Japanese family in two stages. The choosing function first gets lists of
// families written out by hand, so its answers do not depend on the machine. Then a font is really
// built from the chosen family, and what Qt resolves is compared with what was asked for. That
// second stage needs the family to be installed, and is skipped otherwise, since Qt would put
// another in its place.
TEST(JapaneseFontTest, DesignFaceWhereInstalledElseTheFirstStandIn) {
    struct Case {
        const char* what;
        QStringList installed;
        QString chosen;
    };
    const QString design = QStringLiteral("ＭＳ Ｐゴシック");
    const Case cases[] = {
        {"design face",
         {QStringLiteral("DejaVu Sans"), design, QStringLiteral("IPAPGothic")},
         design},
        {"design face by its English name",
         {QStringLiteral("IPAGothic"), QStringLiteral("MS PGothic")},
         QStringLiteral("MS PGothic")},
        {"proportional IPA before the fixed-pitch one",
         {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")},
         QStringLiteral("IPAPGothic")},
        {"another Gothic",
         {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")},
         QStringLiteral("Noto Sans CJK JP")},
        {"names as the system spells them",
         {QStringLiteral("ipapgothic")},
         QStringLiteral("IPAPGothic")},
        {"no Japanese face: the system's fallback", {QStringLiteral("DejaVu Sans")}, design},
        {"no faces at all", {}, design},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseJapaneseFamily(c.installed), c.chosen);
    }
}

TEST(JapaneseFontTest, TheFaceAskedForIsTheFaceDrawn) {
    const QString chosen = JapaneseFamily();
    if (!QFontDatabase::families().contains(chosen, Qt::CaseInsensitive))
        GTEST_SKIP() << "no Japanese face installed";
    // 13.5 and 15.75 are 9 points enlarged by 1.5 and 1.75, so rounding to whole points anywhere
    // on the way would show.
    for (double size : {9.0, 13.5, 15.75}) {
        SCOPED_TRACE(size);
        // QFontInfo tells the font Qt matched; QFont itself would merely repeat the request.
        const QFontInfo info(JapaneseFont(size));
        EXPECT_EQ(info.family().compare(chosen, Qt::CaseInsensitive), 0)
            << info.family().toStdString();
        EXPECT_DOUBLE_EQ(info.pointSizeF(), size);
    }
}

}  // namespace
