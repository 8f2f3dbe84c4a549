// Texts from the pupils' files as the class window shows them: controls and the marks that
// turn a text's direction written out, everything else as it is.
#include "play/classroom/visible_text.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleText, WritesOutWhatWouldActUnseen) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("aoki"), QStringLiteral("aoki")},
        {QStringLiteral("山田たろう"), QStringLiteral("山田たろう")},
        {QStringLiteral("-12x÷(-3)　"), QStringLiteral("-12x÷(-3)　")},
        {QStringLiteral("eve\u202Etxt.exe"), QStringLiteral("eve<U+202E>txt.exe")},
        {QStringLiteral("a\u2067b\u2069"), QStringLiteral("a<U+2067>b<U+2069>")},
        {QStringLiteral("\u200Fx"), QStringLiteral("<U+200F>x")},
        {QStringLiteral("two\nlines\r"), QStringLiteral("two<U+000A>lines<U+000D>")},
        {QStringLiteral("tab\tbell\a"), QStringLiteral("tab<U+0009>bell<U+0007>")},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), QStringLiteral("nul<U+0000>x")},
        {QStringLiteral("x\u2028y"), QStringLiteral("x<U+2028>y")},
        {QStringLiteral("\uFEFFbom\u200B"), QStringLiteral("<U+FEFF>bom<U+200B>")},
        {QStringLiteral("c1\u0085"), QStringLiteral("c1<U+0085>")},
        {QStringLiteral("😀"), QStringLiteral("😀")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown.toStdString();
}

}  // namespace
