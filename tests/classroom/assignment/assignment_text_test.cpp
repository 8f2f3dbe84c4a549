// The assignment file as the teacher's window writes it and every pupil's game reads it: what
// is written reads back the same, and a file of anything else, damaged, hostile or from a
// newer game, gives no assignment at all.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSet>
#include <QTimeZone>

#include "classroom/assignment/assignment_text.h"
#include "tests/support/assignments.h"

namespace {

// A numbered board with every choice away from the values in kGood (level 3, form 1, clearable)
// and no until, so a round trip also covers an assignment without an end. The in-force test below
// starts from it for the same reason.
Assignment Numbered() {
    return NumberedAssignment(QStringLiteral("0123456789abcdef"), {3, 1, true}, 4711);
}

// The other sort of board, with every optional part filled in. Two kinds carry an error and the
// third carries none, so both ways of writing a kind are used. The seed is the largest that 64
// bits hold, which fails to read back if it ever passes through a signed or narrower number.
Assignment ClassReview() {
    Assignment a = ClassReviewAssignment(QStringLiteral("fedcba9876543210"), {2, kMixedForm, false},
                                         18446744073709551615ULL,
                                         {{ExpressionKind::DivideNeg, 0, PickError::Sign},
                                          {ExpressionKind::Const, 0, PickError::Constant},
                                          {ExpressionKind::Times, 0, std::nullopt}});
    // The zone is a fixed offset of 9 * 3600 = 32400 seconds, written as +09:00. With local time,
    // the text expected below would depend on the machine's time zone.
    a.until = QDateTime(QDate(2027, 1, 4), QTime(15, 30), QTimeZone(9 * 3600));
    return a;
}

// The smallest complete numbered file, with no until. The cases below each spoil a copy of it. It
// ends with a line end, so a test can append a further line as it stands.
const char kGood[] =
    "[assignment]\nformat=1\nid=0123456789abcdef\nboard=numbered\nlevel=2\nform=0\n"
    "clearable=0\nnumber=4711\n";

TEST(AssignmentText, WhatIsWrittenReadsBackTheSame) {
    for (const Assignment& a : {Numbered(), ClassReview()}) {
        const QByteArray bytes = WriteAssignmentText(a);
        SCOPED_TRACE(bytes.toStdString());
        const AssignmentText read = ReadAssignmentText(bytes);
        // Must stop the test here, because the comparison below dereferences the assignment.
        ASSERT_TRUE(read.assignment);
        EXPECT_FALSE(read.fault);
        EXPECT_EQ(*read.assignment, a);
        // Holds the writer to the reader's own limit: a longer file would be refused as too large.
        EXPECT_LE(bytes.size(), kLargestAssignmentFile);
    }
}

// Fixes the exact bytes, including the order of the lines. A round trip alone would still pass if
// writer and reader changed together, while files already written stopped being readable. A kind
// without an error is written bare, as in "times", with no colon after it.
TEST(AssignmentText, TheFileSaysWhatToDealInPlainLines) {
    EXPECT_EQ(WriteAssignmentText(ClassReview()),
              "[assignment]\nformat=1\nid=fedcba9876543210\nboard=class-review\nlevel=2\n"
              "form=4\nclearable=0\nseed=18446744073709551615\n"
              "kinds=divide-neg:sign,const:constant,times\nuntil=2027-01-04T15:30:00+09:00\n");
    const AssignmentText good = ReadAssignmentText(kGood);
    ASSERT_TRUE(good.assignment);
    EXPECT_EQ(good.assignment->number, 4711);
    EXPECT_FALSE(good.assignment->until.isValid()) << "no time: offered until withdrawn";
}

// 15:30 at +09:00 is 06:30 UTC. QDateTime compares instants, so the two are equal although their
// offsets differ.
TEST(AssignmentText, AnUntilInUtcOrAnyOffsetIsOneInstant) {
    const QByteArray utc = QByteArray(kGood) + "until=2027-01-04T06:30:00Z\n";
    const QByteArray tokyo = QByteArray(kGood) + "until=2027-01-04T15:30:00+09:00\n";
    ASSERT_TRUE(ReadAssignmentText(utc).assignment);
    ASSERT_TRUE(ReadAssignmentText(tokyo).assignment);
    EXPECT_EQ(ReadAssignmentText(utc).assignment->until,
              ReadAssignmentText(tokyo).assignment->until);
}

// One spoiled file and the fault it must give; `why` names the case in a failure's trace. The
// bytes are a QByteArray because one case holds a NUL, which would end a plain C string.
struct BadFile {
    const char* why;
    QByteArray bytes;
    AssignmentTextFault fault;
};

QByteArray Good() {
    return QByteArray(kGood);
}

// Replaces every occurrence, so the CR LF case changes all eight line ends. When `from` isn't
// found the text stays good, and the case then fails for giving an assignment; a change to kGood
// can't quietly turn a case into one that tests nothing.
QByteArray Replaced(const char* from, const char* to) {
    return Good().replace(from, to);
}

// Some cases also fix which fault wins. A format above 1 is Newer even beside an unknown key, so
// the format has to be judged before the keys are. The oversized file also ends in junk, yet must
// be TooLarge and not Damaged. The NUL case gives its length, 8, because "level=2" is seven
// characters and the NUL would otherwise be cut off.
TEST(AssignmentText, AnythingButWhatTheGameWritesGivesNoAssignment) {
    using F = AssignmentTextFault;
    const BadFile cases[] = {
        {"empty", "", F::Damaged},
        {"no heading", Replaced("[assignment]\n", ""), F::Damaged},
        {"another heading", Replaced("[assignment]", "[Assignment]"), F::Damaged},
        {"no last line end", Good().chopped(1), F::Damaged},
        {"CR LF", Replaced("\n", "\r\n"), F::Damaged},
        {"a blank line", Replaced("format=1\n", "format=1\n\n"), F::Damaged},
        {"a comment", Good() + "; set by sensei\n", F::Damaged},
        {"blanks around =", Replaced("level=2", "level = 2"), F::Damaged},
        {"a key twice", Good() + "number=4712\n", F::Damaged},
        {"a key in capitals", Replaced("level=", "LEVEL="), F::Damaged},
        {"an unknown key", Good() + "colour=red\n", F::Damaged},
        {"a key missing", Replaced("clearable=0\n", ""), F::Damaged},
        {"a review key on a numbered board", Good() + "seed=1\n", F::Damaged},
        {"no format", Replaced("format=1\n", ""), F::Damaged},
        {"format 0", Replaced("format=1", "format=0"), F::Damaged},
        {"format 01", Replaced("format=1", "format=01"), F::Damaged},
        {"a newer format", Replaced("format=1", "format=2"), F::Newer},
        {"a newer format with keys unknown here", Replaced("format=1", "format=3") + "colour=red\n",
         F::Newer},
        {"an id too short", Replaced("0123456789abcdef", "0123456789abcde"), F::Damaged},
        {"an id in capitals", Replaced("0123456789abcdef", "0123456789ABCDEF"), F::Damaged},
        {"an id with a path", Replaced("0123456789abcdef", "../../etc/passwd"), F::Damaged},
        {"level 0", Replaced("level=2", "level=0"), F::Damaged},
        {"level 5", Replaced("level=2", "level=5"), F::Damaged},
        {"level -1", Replaced("level=2", "level=-1"), F::Damaged},
        {"level +2", Replaced("level=2", "level=+2"), F::Damaged},
        {"form 5", Replaced("form=0", "form=5"), F::Damaged},
        {"clearable 2", Replaced("clearable=0", "clearable=2"), F::Damaged},
        {"clearable true", Replaced("clearable=0", "clearable=true"), F::Damaged},
        {"number 0", Replaced("number=4711", "number=0"), F::Damaged},
        {"number past the last", Replaced("number=4711", "number=1000000"), F::Damaged},
        {"number overflowing", Replaced("number=4711", "number=99999999999999999999999"),
         F::Damaged},
        {"number in hex", Replaced("number=4711", "number=0x1267"), F::Damaged},
        {"another board", Replaced("board=numbered", "board=review"), F::Damaged},
        {"an until without its offset", Good() + "until=2027-01-04T15:30:00\n", F::Damaged},
        {"an until of no day", Good() + "until=2027-02-30T15:30:00Z\n", F::Damaged},
        {"an until in words", Good() + "until=tomorrow\n", F::Damaged},
        {"a NUL", Good().replace("level=2", QByteArray("level=2\0", 8)), F::Damaged},
        {"a control character", Replaced("level=2", "level=2\x1b[2J"), F::Damaged},
        {"a direction override", Replaced("level=2", "level=2\xe2\x80\xae"), F::Damaged},
        {"not UTF-8", Replaced("level=2", "level=2\xff\xfe"), F::Damaged},
        {"too large", Good() + QByteArray(kLargestAssignmentFile, 'x'), F::TooLarge},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.why);
        const AssignmentText read = ReadAssignmentText(c.bytes);
        EXPECT_FALSE(read.assignment);
        // Stops at the first case without a fault, since the next line dereferences it; the cases
        // after it don't run.
        ASSERT_TRUE(read.fault);
        EXPECT_EQ(*read.fault, c.fault);
    }
}

// A class-review file around the given kinds, which go in unchecked. The kinds come last, so a
// test can append another key.
QByteArray Review(const char* kinds) {
    return QByteArray(
               "[assignment]\nformat=1\nid=fedcba9876543210\nboard=class-review\nlevel=2\n"
               "form=4\nclearable=0\nseed=7\nkinds=") +
           kinds + "\n";
}

// The first check shows that the surrounding file is accepted, with two kinds that each name an
// error, so the refusals in the loop come from the kinds alone. The loop asks only that no
// assignment is given, not which fault.
TEST(AssignmentText, AClassReviewDealsOnlyKindsAndErrorsABoardCanDealAgain) {
    ASSERT_TRUE(ReadAssignmentText(Review("like:combine,times-neg:operation")).assignment);
    const char* bad[] = {
        "",                                  // no kind
        "like,like",                         // a kind twice
        "like,const,times,divide,like-neg",  // more than the commonest four
        "squares",                           // no such kind
        "like:position",                     // an error no board deals again
        "like:other",
        "like:operation",  // not an error of that kind's form
        "like:sign:sign",
        "like:",
        " like",
    };
    for (const char* kinds : bad) {
        SCOPED_TRACE(kinds);
        EXPECT_FALSE(ReadAssignmentText(Review(kinds)).assignment);
    }
    // This is 2 to the 64th, one more than the seed ClassReview() reads back, so the two tests
    // hold the limit from both sides.
    EXPECT_FALSE(ReadAssignmentText(Review("like").replace("seed=7", "seed=18446744073709551616"))
                     .assignment)
        << "a seed past 64 bits";
    EXPECT_FALSE(ReadAssignmentText(Review("like").replace("seed=7\n", "")).assignment);
    // A numbered board's key on a review board, the reverse of the seed on a numbered board
    // refused above.
    EXPECT_FALSE(ReadAssignmentText(Review("like") + "number=1\n").assignment);
}

TEST(AssignmentText, NewIdsAreWellFormedAndDoNotRepeat) {
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = NewAssignmentId();
        EXPECT_TRUE(IsAssignmentId(id)) << id.toStdString();
        // The set drops repeats, so its size reaches 200 only if all the ids differ.
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
}

// The end is exclusive: with an until of 15:30:00 the assignment is in force at 15:29:59 and no
// longer at 15:30:00. All the times derive from one `at`, so the machine's time zone doesn't
// matter.
TEST(AssignmentText, AnAssignmentIsOfferedUntilItsTimeAndNotAtIt) {
    Assignment a = Numbered();
    const QDateTime at(QDate(2027, 1, 4), QTime(15, 30));
    EXPECT_TRUE(a.InForceAt(at)) << "no time";
    a.until = at;
    EXPECT_TRUE(a.InForceAt(at.addSecs(-1)));
    EXPECT_FALSE(a.InForceAt(at));
    EXPECT_FALSE(a.InForceAt(at.addDays(1)));
}

}  // namespace
