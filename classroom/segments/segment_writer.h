// A segment made in a folder of the pupil's own: the ended games given, with their mistakes
// and pairs, in a new SQLite file that nothing writes again once it is put into the class
// folder.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "history/record/history_rows.h"

struct SegmentContent {
    QString login;
    int tier = 0;          // 0 for a fresh publish; one more than the segments it merges
    QStringList replaces;  // the names of the segments a merge takes the place of
    std::vector<GameRow> games;
    std::vector<MistakeRow> mistakes;
    std::vector<PairRow> pairs;
};

// Writes `content` as a complete segment at `path`, which must not exist (it is made). False,
// with `problem` saying why and nothing left at `path`, when it could not be written whole.
bool WriteSegmentFile(const QString& path, const SegmentContent& content, QString& problem);
