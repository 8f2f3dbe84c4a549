// The bytes of "moji.rnk" and the ranking table, both ways. Every record passes through
// the program-wide record buffer rankRecord on its way.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "core/module1.h"
#include "ranking/ranking_table.h"
#include "ranking/shift_jis_name.h"

// Reads record `index` (0-based) of `bytes` into rankRecord; bytes beyond the end count as
// zeros.
void ReadRecord(QByteArrayView bytes, int index, RankRecord& rankRecord, ShiftJisName& codec);

// The 12 bytes of rankRecord: the name field, then the seconds, little-endian.
QByteArray RecordBytes(const RankRecord& rankRecord, ShiftJisName& codec);

// The table held in the first 75 records of a file's bytes; anything after them is not
// looked at. Missing records are empty places, and a stored 0 or a negative time reads as
// 3600 seconds.
RankingTable ParseRanking(QByteArrayView bytes, RankRecord& rankRecord);

// The 900 bytes that store the table, record 1 first.
QByteArray FormatRanking(const RankingTable& table, RankRecord& rankRecord);

// The 900 bytes of a wiped ranking: ten blanks and 0 seconds in every record.
QByteArray ClearedRanking(RankRecord& rankRecord);
