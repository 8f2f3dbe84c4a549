// The bytes of a ranking file and the table they hold, both ways.
#include <gtest/gtest.h>

#include "ranking/ranking_bytes.h"
#include "tests/ranking/ranking_fixtures.h"

namespace {

// Tables are parsed from bytes built record by record, and formatted tables are compared with such
// bytes as hex. A record is ten bytes of name and two of seconds, so entry i starts at byte 12 * i
// and 75 entries fill 900 bytes. The reading tests go through missing, short, overlong and damaged
// input, and the writing tests check placement and the round trip. A time of 3600 stands for no
// time throughout.
TEST(ParseRanking, NoBytesAreSeventyFiveEmptyPlaces) {
    RankingTable table = ParseRanking(QByteArray());
    for (int i = 0; i < 75; ++i) {
        EXPECT_EQ(table.rankTimes[i], 3600) << i;
        EXPECT_EQ(table.rankNames[i], QString()) << i;
    }
}

TEST(ParseRanking, RecordsSitAtTwelveBytesEach) {
    // Category 7, place 2 is record 38, at byte offset 444.
    QByteArray bytes = EmptyPlaces();
    // Entry 37 is 7 * 5 + 2, and 37 * 12 is 444. The entries on either side are checked below to
    // catch a shift by one record.
    bytes.replace(444, 12, Record("Taro", 123));
    RankingTable table = ParseRanking(bytes);
    EXPECT_EQ(table.rankTimes[Entry(7, 2)], 123);
    EXPECT_EQ(table.rankNames[Entry(7, 2)], QStringLiteral("Taro      "));
    EXPECT_EQ(table.rankTimes[Entry(7, 1)], 3600);
    EXPECT_EQ(table.rankTimes[Entry(7, 3)], 3600);
}

// The low byte comes first: 258 is 0x0102, stored as 02 01, and would read as 513 the other way
// round. The name is kept even where the time is refused.
TEST(ParseRanking, SecondsAreLittleEndianAndZeroOrNegativeMeansNoTime) {
    struct {
        int stored;
        Int16 read;
    } cases[] = {{0, 3600},
                 {1, 1},
                 {0x0102, 0x0102},
                 {32767, 32767},
                 // A damaged record: read as no time, so that the place can be won again.
                 {-1, 3600},
                 {-2, 3600},
                 {-32768, 3600}};
    for (auto c : cases) {
        RankingTable table = ParseRanking(Record("name", c.stored));
        EXPECT_EQ(table.rankTimes[0], c.read) << c.stored;
        EXPECT_EQ(table.rankNames[0], QStringLiteral("name      ")) << c.stored;
    }
}

TEST(ParseRanking, ShortFileIsReadAsFarAsItGoes) {
    // One whole record, then a record cut after five bytes of its name.
    QByteArray bytes = Record("first", 61) + QByteArray("secon");
    RankingTable table = ParseRanking(bytes);
    EXPECT_EQ(table.rankNames[0], QStringLiteral("first     "));
    EXPECT_EQ(table.rankTimes[0], 61);
    // The five bytes present are filled up with blanks to ten characters, and the missing time
    // becomes 3600. Entry 2 has no bytes at all, so its name stays empty.
    EXPECT_EQ(table.rankNames[1], QStringLiteral("secon     "));
    EXPECT_EQ(table.rankTimes[1], 3600);
    EXPECT_EQ(table.rankNames[2], QString());
    EXPECT_EQ(table.rankTimes[74], 3600);
}

TEST(ParseRanking, BytesAfterRecordSeventyFiveAreNotRead) {
    QByteArray bytes = EmptyPlaces() + Record("tail", 5);
    RankingTable table = ParseRanking(bytes);
    // Ten blanks, not an empty name, because this record is present in the bytes.
    EXPECT_EQ(table.rankNames[74], QStringLiteral("          "));
    EXPECT_EQ(table.rankTimes[74], 3600);
}

TEST(ParseRanking, TheLastRecordIsReadToo) {
    QByteArray bytes = EmptyPlaces(74) + Record("last", 42);
    RankingTable table = ParseRanking(bytes);
    EXPECT_EQ(table.rankNames[74], QStringLiteral("last      "));
    EXPECT_EQ(table.rankTimes[74], 42);
}

// Empty names are written as ten blanks, so they give the same bytes as blank names.
TEST(FormatRanking, FreshTableIsNineHundredBytesOf3600) {
    EXPECT_EQ(Hex(FormatRanking(RankingTable())), Hex(EmptyPlaces()));
}

TEST(FormatRanking, EntryGoesToItsRecord) {
    RankingTable table;
    table.rankTimes[Entry(7, 2)] = 300;
    table.rankNames[Entry(7, 2)] = QStringLiteral("あいうえおかき");
    QByteArray bytes = FormatRanking(table);
    ASSERT_EQ(bytes.size(), 900);
    // Each of these characters takes two bytes, so five of the seven fill the name and the rest
    // are cut. The time 300 is 0x012c, written 2c 01.
    EXPECT_EQ(Hex(bytes.mid(444, 12)), Hex(QByteArray::fromHex("82a082a282a482a682a82c01")));
    EXPECT_EQ(Hex(bytes.left(444)), Hex(EmptyPlaces(37)));
    EXPECT_EQ(Hex(bytes.mid(456)), Hex(EmptyPlaces(37)));
}

TEST(FormatRanking, WhatWasReadIsWrittenBackUnchangedExceptZeroTimes) {
    QByteArray bytes;
    for (int i = 0; i < 75; ++i)
        bytes += Record(QByteArray("n") + QByteArray::number(i), i % 3 == 0 ? 0 : i * 7);
    QByteArray written = FormatRanking(ParseRanking(bytes));
    for (int i = 0; i < 75; ++i) {
        // Record 1 goes in with 0 and comes out with 3600, while record 2 keeps its 7 seconds.
        QByteArray expected = i % 3 == 0 ? Record(QByteArray("n") + QByteArray::number(i), 3600)
                                         : bytes.mid(i * 12, 12);
        EXPECT_EQ(Hex(written.mid(i * 12, 12)), Hex(expected)) << "record " << i + 1;
    }
}

// A cleared record stores 0 where a fresh table writes 3600; ParseRanking reads both as 3600.
TEST(ClearedRanking, TenBlanksAndTwoZeroBytesPerRecord) {
    EXPECT_EQ(Hex(ClearedRanking()), Hex(ClearedPlaces()));
}

}  // namespace
