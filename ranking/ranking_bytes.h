// The bytes of "moji.rnk" and the ranking table, both ways, one record at a time.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>

#include "core/board/types.h"
#include "ranking/ranking_table.h"
#include "ranking/shift_jis_name.h"

// One record of the file as it passes between the bytes and the table: a name of 10
// characters and a count of seconds.
struct RankRecord {
    std::u16string name;
    Int16 seconds = 0;
};

// Reads record `index` (0-based) of `bytes` into rankRecord; bytes beyond the end count as
// zeros.
void ReadRecord(QByteArrayView bytes, int index, RankRecord& rankRecord, ShiftJisName& codec);

// The 12 bytes of rankRecord: the name field, then the seconds, little-endian.
QByteArray RecordBytes(const RankRecord& rankRecord, ShiftJisName& codec);

// The table held in the first 75 records of a file's bytes; anything after them is not
// looked at. Missing records are empty places, and a stored 0 or a negative time reads as
// 3600 seconds.
RankingTable ParseRanking(QByteArrayView bytes);

// The 900 bytes that store the table, record 1 first.
QByteArray FormatRanking(const RankingTable& table);

// The 900 bytes of a wiped ranking: ten blanks and 0 seconds in every record.
QByteArray ClearedRanking();
