// The pair groups of a review board, drawn one after another under the rules of a mixed
// board: a group of a given kind, of a given form, or one whose answer is a value asked for.
#pragma once

#include <optional>

#include "core/algebra/expression_kind.h"
#include "core/algebra/expression_numbers.h"
#include "core/board/game_context.h"

// The form of a group that may take any form.
constexpr Int16 kAnyForm = -1;

// What a group must be: of a kind, which fixes its form and whether a number it shows is
// negative; else of any kind of `form`, or of any form.
struct GroupWish {
    std::optional<ExpressionKind> kind;
    Int16 form = kAnyForm;

    bool operator==(const GroupWish& o) const { return kind == o.kind && form == o.form; }
};

// A review board mixes forms, as mixed mode does, so it takes mixed mode's wide range and
// the rules that keep a mixed board's answers apart; with the narrow range those rules
// would leave a tall board's last groups no constant to take.
class ReviewGroupDraws {
  public:
    explicit ReviewGroupDraws(GameContext& game) : game_(game) {}

    // The number j (1..15) of the group drawn next.
    int Next() const { return next_; }

    // Draws group Next() as wished, accepted beside the groups before it, into the board's
    // group arrays. False when the tries allowed found none: the board is dealt again.
    bool Draw(const GroupWish& wish, ExpressionNumbers& drawn);
    // The same for a group whose right answer is `answer`; false when the wish allows none
    // or none was accepted in the tries allowed.
    bool DrawAnswering(const GroupWish& wish, AnswerValue answer, ExpressionNumbers& drawn);
    // Draws group Next() with the numbers `shown` shows, those its form hides drawn anew;
    // false when the rules refuse it.
    bool DrawShowing(const ExpressionNumbers& shown, ExpressionNumbers& drawn);
    // The group drawn last is taken back: the next one is drawn in its place.
    void TakeBack() { --next_; }

    // Whether some group as wished could show `answer`, before the rules compare it.
    static bool CanAnswer(const GroupWish& wish, AnswerValue answer);

  private:
    bool DrawOfForm(const GroupWish& wish, Int16 form, AnswerValue answer,
                    ExpressionNumbers& drawn);
    void DrawHidden(ExpressionNumbers& e);
    bool Accept(const ExpressionNumbers& e);

    GameContext& game_;
    GroupArray loneTerms_;
    int next_ = 1;
};
