// The rows of the learning record: one per game played and one per mistaken pick, with the
// codes the file stores for how a game ended and why a pick was withdrawn.
#pragma once

#include <QDateTime>
#include <QString>

#include "core/game_ending.h"
#include "core/game_observer.h"

// Stored as text codes, never as the words the player reads (texts/game_words.h).
QString EndingCode(GameEnding ending);
// The code of a game's row from its deal until its end. A row that keeps it was left by a
// game that never ended, and reads back as interrupted.
QString InPlayCode();
QString ReasonCode(PickRefusal reason);
// The code back; false for a code this program does not know.
bool EndingFromCode(const QString& code, GameEnding& ending);
bool ReasonFromCode(const QString& code, PickRefusal& reason);

struct GameRow {
    QString game;  // unique key of the game, shared with its mistakes
    QDateTime startedAt;
    int level = 0;
    int form = 0;
    int boardNumber = 0;  // 0: not a numbered board
    bool clearableOnly = false;
    int seconds = 0;  // as the game's clock counted them
    GameEnding ending = GameEnding::Closed;
    bool searchUsed = false;
    bool feedbackOn = false;  // mistakes were explained during the game
    int undos = 0;
    int restarts = 0;
    int moves = 0;        // every pair taken, also those taken back later
    bool ranked = false;  // won a place in the ranking

    bool operator==(const GameRow& o) const;
};

struct MistakeRow {
    QString game;
    int move = 0;  // the move the player was making: 1 for the first of the board
    QString firstText;
    QString firstAnswer;  // the right answer of an expression; empty for an answer block
    QString secondText;
    QString secondAnswer;
    PickRefusal reason = PickRefusal::Tags;

    bool operator==(const MistakeRow& o) const;
};
