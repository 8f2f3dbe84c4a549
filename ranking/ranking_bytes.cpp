/*
 * Turns the file's bytes into the table and back, each record passing through a RankRecord: the
 * name field first, then a 16-bit time. Reading accepts input of any length, while writing goes
 * through every place in order. The two are not exact inverses: a stored 0 is read as kNoTime, and
 * FormatRanking then writes kNoTime. ShiftJisName converts the names both ways.
 */
#include "ranking/ranking_bytes.h"

#include <QList>

namespace {

Int16 LittleEndian16(unsigned char low, unsigned char high) {
    // Bytes 0x2C 0x01 give 0x012C, 300 seconds; 0xFF 0xFF gives -1, which ParseRanking turns into
    // kNoTime.
    return static_cast<Int16>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The record buffer's name: the first ten characters, padded with blanks.
std::u16string TenCharacters(const QString& name) {
    QStringView first = FirstCharacters(name, kNameChars);
    std::u16string record = first.toString().toStdU16String();
    // Counted in UCS-4, a surrogate pair is one character: a pair and two letters are four UTF-16
    // units but three characters, and get seven blanks.
    record.append(static_cast<std::size_t>(kNameChars - first.toUcs4().size()), u' ');
    return record;
}

void SetRecord(RankRecord& rankRecord, const QString& name, Int16 seconds) {
    rankRecord.name = TenCharacters(name);
    rankRecord.seconds = seconds;
}

}  // namespace

void ReadRecord(QByteArrayView bytes, int index, RankRecord& rankRecord, ShiftJisName& codec) {
    // Zeros stand in for what the file lacks. With 20 bytes, record 1 starts at 12 and gets 8 of
    // them, so its time is 0.
    char record[kRecordBytes] = {};
    qsizetype offset = static_cast<qsizetype>(index) * kRecordBytes;
    for (int b = 0; b < kRecordBytes && offset + b < bytes.size(); ++b)
        record[b] = bytes[offset + b];
    rankRecord.name = codec.Name(QByteArrayView(record, kNameBytes)).toStdU16String();
    // Plain char may be signed; without the casts a low byte such as 0x90 would spread its sign
    // bits over the high byte.
    rankRecord.seconds = LittleEndian16(static_cast<unsigned char>(record[kNameBytes]),
                                        static_cast<unsigned char>(record[kNameBytes + 1]));
}

QByteArray RecordBytes(const RankRecord& rankRecord, ShiftJisName& codec) {
    // The time is appended directly, so ReadRecord finds it only if the field is exactly
    // kNameBytes long.
    QByteArray record = codec.Field(QString::fromStdU16String(rankRecord.name));
    // 3600 is 0x0E10 and is stored as 0x10, 0x0E.
    auto seconds = static_cast<std::uint16_t>(rankRecord.seconds);
    record.append(static_cast<char>(seconds & 0xFF));
    record.append(static_cast<char>(seconds >> 8));
    return record;
}

RankingTable ParseRanking(QByteArrayView bytes) {
    ShiftJisName codec;
    // One record serves every place; ReadRecord sets both its fields, so nothing carries over from
    // the place before.
    RankRecord rankRecord;
    RankingTable table;
    for (int i = 0; i < kRankEntries; ++i) {
        ReadRecord(bytes, i, rankRecord, codec);
        // A negative time is a damaged record; read as a place without a time, it can be won again.
        table.rankTimes[i] = rankRecord.seconds <= 0 ? kNoTime : rankRecord.seconds;
        table.rankNames[i] = QString::fromStdU16String(rankRecord.name);
    }
    return table;
}

QByteArray FormatRanking(const RankingTable& table) {
    ShiftJisName codec;
    RankRecord rankRecord;
    QByteArray bytes;
    bytes.reserve(kRankingBytes);
    for (int i = 0; i < kRankEntries; ++i) {
        SetRecord(rankRecord, table.rankNames[i], table.rankTimes[i]);
        bytes += RecordBytes(rankRecord, codec);
    }
    return bytes;
}

QByteArray ClearedRanking() {
    ShiftJisName codec;
    RankRecord rankRecord;
    QByteArray bytes;
    bytes.reserve(kRankingBytes);
    for (int i = 0; i < kRankEntries; ++i) {
        // The empty name becomes ten blanks, and the 0 reads back as kNoTime.
        SetRecord(rankRecord, QString(), 0);
        bytes += RecordBytes(rankRecord, codec);
    }
    return bytes;
}
