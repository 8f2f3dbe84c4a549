// What the class file still lacks of the own record: the games whose row, or whose number
// of mistakes or pairs, is not the same in both, and the class file's games still in play
// that the own record took back as no game.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

class QSqlError;

// A game's row in one line, every column but its number in the file (which differs between
// the two), with its mistakes and pairs counted.
struct GameLine {
    QString game;
    QString line;
    bool inPlay = false;
};

// In the order the file has the games. False, with `error` set, when it cannot be read.
bool ReadGameLines(const QSqlDatabase& db, std::vector<GameLine>& lines, QSqlError& error);

// The games to copy again, in the own record's order, then those to take back.
std::vector<QString> GamesToVisit(const std::vector<GameLine>& own,
                                  const std::vector<GameLine>& copy);
