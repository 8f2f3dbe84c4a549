// The 10-byte Shift-JIS name field, both ways.
#include <gtest/gtest.h>

#include <ostream>

#include "ranking/ranking_file.h"
#include "ranking/shift_jis_name.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// These tests turn a name into its ten bytes and the bytes back into a name, then join both
// directions. The first two groups run from tables, with one test per row: a label, an input and
// the expected result. The later tests check that read bytes are stored unchanged, that Fits
// agrees with what Field keeps, and that signs survive a save and a load through a real ranking
// file. The tests share no state, as each builds its own codec.
struct FieldCase {
    const char* what;
    QString name;
    // The expected field in hex, two digits per byte, so twenty digits for the full field.
    const char* fieldHex;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a failing row would be printed as raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.what;
}

class NameFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(NameFieldTest, StoresWholeCharactersPaddedWithBlanks) {
    ShiftJisName codec;
    // The expected digits are parsed and go through Hex again, so both sides are spelled alike and
    // a mismatch shows as readable bytes.
    EXPECT_EQ(Hex(codec.Field(GetParam().name)), Hex(QByteArray::fromHex(GetParam().fieldHex)))
        << GetParam().what;
}

// Two limits meet here, ten characters and ten bytes. In "abcdefghiあ" the letters take nine bytes
// and あ needs two, so the last byte becomes 20 rather than half a character. The emoji is two
// UTF-16 units but gives a single 3f.
INSTANTIATE_TEST_SUITE_P(
    Names, NameFieldTest,
    testing::Values(FieldCase{"five full-width characters fill the field",
                              QStringLiteral("あいうえお"), "82a082a282a482a682a8"},
                    FieldCase{"seven full-width characters keep five",
                              QStringLiteral("あいうえおかき"), "82a082a282a482a682a8"},
                    FieldCase{"three half-width letters and seven blanks", QStringLiteral("abc"),
                              "61626320202020202020"},
                    FieldCase{"an empty name is ten blanks", QString(), "20202020202020202020"},
                    FieldCase{"a double-byte character cut at byte 10 leaves a blank",
                              QStringLiteral("abcdefghiあ"), "61626364656667686920"},
                    FieldCase{"only the first ten characters count", QStringLiteral("abcdefghijkl"),
                              "6162636465666768696a"},
                    FieldCase{"half-width katakana take one byte each", QStringLiteral("ｱｲｳ"),
                              "b1b2b320202020202020"},
                    FieldCase{"code page 932's own mapping of the full-width tilde",
                              QStringLiteral("～"), "81602020202020202020"},
                    FieldCase{"a character the code page lacks becomes a question mark",
                              QStringLiteral("é😀a"), "3f3f6120202020202020"},
                    FieldCase{"a blank already padding a name read from the file",
                              QStringLiteral("あいうえお     "), "82a082a282a482a682a8"},
                    FieldCase{"control characters are stored as blanks",
                              QStringLiteral("A\tB\nC\x1b\x7f\u0085D"), "41204220432020204420"}));

struct NameCase {
    const char* what;
    const char* fieldHex;
    QString name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

// TestWithParam is bound to one parameter type, so rows of NameCase need a fixture of their own.
class FieldNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FieldNameTest, DecodesAndKeepsThePadding) {
    ShiftJisName codec;
    EXPECT_EQ(codec.Name(QByteArray::fromHex(GetParam().fieldHex)), GetParam().name)
        << GetParam().what;
}

// Padding counts characters, not bytes: five full-width characters use up all ten bytes and still
// gain five blanks. In the row starting 80a0ff, the bytes fc fc are taken as one pair, so five bad
// bytes give four replacement characters; the five stored blanks and one added blank make ten.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldNameTest,
    testing::Values(
        NameCase{"an all-zero field is the empty name", "00000000000000000000", QString()},
        NameCase{"no bytes at all is the empty name", "", QString()},
        NameCase{"half-width letters keep their blanks", "61626320202020202020",
                 QStringLiteral("abc       ")},
        NameCase{"five full-width characters are padded to ten characters", "82a082a282a482a682a8",
                 QStringLiteral("あいうえお     ")},
        NameCase{"the name ends at the first zero byte", "61620063646566676869",
                 QStringLiteral("ab        ")},
        NameCase{"a lead byte cut at the end of the field is a replacement character",
                 "61626364656667686982", QStringLiteral("abcdefghi\uFFFD")},
        NameCase{"bytes that are no Shift-JIS are replacement characters", "80a0fffcfc2020202020",
                 QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD      ")},
        NameCase{"tab, newline and escape stored raw show as blanks", "41094220430a441b4520",
                 QStringLiteral("A B C D E ")},
        NameCase{"delete, as stored raw and as the converter stores it, shows as blanks",
                 "417f421c432020202020", QStringLiteral("A B C     ")},
        NameCase{"every other control byte shows as a blank", "01411a421f2020202020",
                 QStringLiteral(" A B      ")}));

// Name may add blanks that have no bytes in the field, and Field has to drop them again for the
// bytes to match.
TEST(NameRoundTrip, NameReadFromAFileIsStoredAsTheSameBytes) {
    ShiftJisName codec;
    for (const char* hex : {"82a082a282a482a682a8", "61626320202020202020", "b1b2b320202020202020",
                            "8160826082a0414220202020", "20202020202020202020"}) {
        // The fourth literal is twelve bytes long; the cut to ten removes only two of its trailing
        // blanks.
        QByteArray field = QByteArray::fromHex(hex).left(10);
        EXPECT_EQ(Hex(codec.Field(codec.Name(field))), Hex(field));
    }
}

// What the name box may take: as many characters as the field keeps whole.
TEST(NameFits, AsManyCharactersAsTenBytesHold) {
    struct Case {
        QString name;
        bool fits;
    };
    // The limit is in bytes: "abcdあいう" takes 4 + 6 = 10 and fits, while "abcdeあいう" takes 11 and
    // does not.
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("やまだたろ"), true},
        {QStringLiteral("やまだたろう"), false},
        {QStringLiteral("abcdefghij"), true},
        {QStringLiteral("abcdefghijk"), false},
        {QStringLiteral("abcあいう"), true},
        {QStringLiteral("abcdあいう"), true},
        {QStringLiteral("abcdeあいう"), false},
        {QStringLiteral("ｱｲｳｴｵｶｷｸｹｺ"), true},      // half-width katakana, a byte each
        {QStringLiteral("éa😀bcdefgh"), true},      // stored as question marks, a byte each
        {QStringLiteral("あいうえ\u301C"), true},  // the wave dash in code page 932's form
        {QStringLiteral("あいうえおa"), false},
    };
    ShiftJisName codec;
    for (const Case& c : cases) {
        EXPECT_EQ(codec.Fits(c.name), c.fits) << c.name.toStdString();
        if (c.fits) {
            // Lengths are compared, not texts, because a stored sign may come back as another
            // character. Counting code points makes the emoji one, like the question mark that
            // replaces it; QString::size would count two. Trimming removes the padding, so the
            // names in the table must not begin or end with a blank.
            EXPECT_EQ(codec.Name(codec.Field(c.name)).trimmed().toUcs4().size(),
                      c.name.toUcs4().size())
                << "kept whole: " << c.name.toStdString();
        }
    }
}

// Japanese input methods on Linux type the JIS forms of these signs; code page 932 holds
// the same signs under other code points, which is what the file keeps and reads back.
struct InputMethodCase {
    const char* what;
    QString typed;
    const char* fieldHex;
    // Differs from `typed` in these rows, since the file's bytes decode to the code page's own
    // code point.
    QString readBack;
};

void PrintTo(const InputMethodCase& c, std::ostream* os) {
    *os << c.what;
}

class InputMethodNameTest : public testing::TestWithParam<InputMethodCase> {};

TEST_P(InputMethodNameTest, IsStoredInCodePage932FormAndReadBackThroughTheFile) {
    const InputMethodCase& c = GetParam();
    // The letters on both sides show that the sign takes exactly its own bytes and shifts nothing.
    // They also shield it from the trimming below.
    const QString name = "A" + c.typed + "B";
    ShiftJisName codec;
    EXPECT_EQ(Hex(codec.Field(name)), Hex(QByteArray::fromHex(c.fieldHex))) << c.what;

    ScratchDir scratch;
    RankingFile file(scratch.Path());
    RankingTable table;
    file.LoadRanking(table);
    // The lambda edits the table handed to it, not the local `table`, which is why a second load
    // follows before the name is checked.
    file.SaveRanking([&](RankingTable& now) { now.rankNames[0] = name; });
    // The name of rank 0 occupies the first ten bytes of the file.
    EXPECT_EQ(Hex(ReadBytes(scratch.Path()).left(10)), Hex(QByteArray::fromHex(c.fieldHex)));
    file.LoadRanking(table);
    EXPECT_EQ(table.rankNames[0].trimmed(), "A" + c.readBack + "B") << c.what;
}

// The wave dash U+301C is stored as 81 60, the same bytes as the full-width tilde U+FF5E, so
// reading yields U+FF5E.
INSTANTIATE_TEST_SUITE_P(
    Signs, InputMethodNameTest,
    testing::Values(InputMethodCase{"wave dash", QStringLiteral("\u301C"), "41816042202020202020",
                                    QStringLiteral("\uFF5E")},
                    InputMethodCase{"double vertical line", QStringLiteral("\u2016"),
                                    "41816142202020202020", QStringLiteral("\u2225")},
                    InputMethodCase{"minus sign", QStringLiteral("\u2212"), "41817c42202020202020",
                                    QStringLiteral("\uFF0D")},
                    InputMethodCase{"cent sign", QStringLiteral("\u00A2"), "41819142202020202020",
                                    QStringLiteral("\uFFE0")},
                    InputMethodCase{"pound sign", QStringLiteral("\u00A3"), "41819242202020202020",
                                    QStringLiteral("\uFFE1")},
                    InputMethodCase{"not sign", QStringLiteral("\u00AC"), "4181ca42202020202020",
                                    QStringLiteral("\uFFE2")},
                    InputMethodCase{"em dash", QStringLiteral("\u2014"), "41815c42202020202020",
                                    QStringLiteral("\u2015")},
                    InputMethodCase{"a sign the code page lacks stays a question mark",
                                    QStringLiteral("\u2013"), "413f4220202020202020",
                                    QStringLiteral("?")}));

}  // namespace
