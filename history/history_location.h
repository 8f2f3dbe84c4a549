// Where the learning record lives: in the folder of the ranking, so that a portable copy
// keeps both beside itself and an installed game both in the player's data directory.
#pragma once

#include <QString>

QString HistoryFileName();

// The record's path beside the ranking file at `rankingPath`; separators are the platform's.
QString HistoryPathBeside(const QString& rankingPath);
