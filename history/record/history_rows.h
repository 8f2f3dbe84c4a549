// The rows of the learning record: one per game played, one per mistaken pick and one per
// pair taken, with the codes the file stores for what each of them was.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "core/board/game_ending.h"
#include "core/board/game_observer.h"

// A board dealt as any other, or one dealt from what the pupil gets wrong.
enum class GameMode { Normal, Review };

// Stored as text codes, never as the words the player reads (texts/game_words.h).
QString EndingCode(GameEnding ending);
// The code of a game's row from its deal until its end. A row that keeps it was left by a
// game that never ended, and reads back as interrupted.
QString InPlayCode();
QString ReasonCode(PickRefusal reason);
// The code back; false for a code this program does not know.
bool EndingFromCode(const QString& code, GameEnding& ending);
bool ReasonFromCode(const QString& code, PickRefusal& reason);
// "normal", "review".
QString ModeCode(GameMode mode);
bool ModeFromCode(const QString& code, GameMode& mode);
// The codes of core/expression_kind.h and core/pick_error.h as the file keeps them: no kind
// is an empty text, and a code this program does not know reads as no kind or as `other`.
QString KindCodeText(std::optional<ExpressionKind> kind);
std::optional<ExpressionKind> KindOfCodeText(const QString& code);
QString ErrorCodeText(PickError error);
PickError ErrorOfCodeText(const QString& code);

struct GameRow {
    QString game;  // unique key of the game, shared with its mistakes and pairs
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
    GameMode mode = GameMode::Normal;
    QString assignment;  // the teacher's assignment the game was dealt for; empty for none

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
    PickError error = PickError::Other;
    std::optional<ExpressionKind> kind;  // of the expression pressed; none when neither was one
    QDateTime at;  // when it was made; an older record's mistakes have their game's start

    bool operator==(const MistakeRow& o) const;
};

struct PairRow {
    QString game;
    int move = 0;  // the move it was: 1 for the first pair of the board
    QString expression;
    QString answer;
    std::optional<ExpressionKind> kind;
    double seconds = 0;  // by the game's clock since the pair before it, or since the deal
    QDateTime at;        // when it was taken

    bool operator==(const PairRow& o) const;
};
