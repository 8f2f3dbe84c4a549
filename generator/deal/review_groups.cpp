#include "generator/deal/review_groups.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "generator/deal/group_rules.h"

namespace {

constexpr NumberRange kRange = kMixedRange;
// A kind without a negative number and with a constant is one draw in eight; the rules
// refuse more as the board fills.
constexpr int kDrawTries = 4000;
// Numbers that show a given answer are few and picked from a list; a refusal here is the
// value itself taken, which no further draw mends.
constexpr int kAnswerTries = 48;

bool InRange(int v) {
    return v != 0 && std::abs(v) <= kRange.m;
}

// The numbers of `form` with the first of them `first` that show `answer`, or nothing. The
// numbers the form hides are left 0 for the caller to draw.
std::optional<ExpressionNumbers> Answering(Int16 form, int first, AnswerValue answer) {
    const int k = answer.k;
    ExpressionNumbers e{form, static_cast<Int16>(first), 0, 0};
    switch (form) {
        case 0:
        case 1:
            if ((form == 0) != (answer.c == 0) || !InRange(k - first))
                return std::nullopt;
            e.b = static_cast<Int16>(k - first);
            e.c = static_cast<Int16>(answer.c);
            if (form == 1 && !InRange(e.c))
                return std::nullopt;
            return e;
        case 2:
            if (answer.c != 0 || k == 0 || k % first != 0 || !InRange(k / first))
                return std::nullopt;
            e.b = static_cast<Int16>(k / first);
            return e;
        case 3:
            if (answer.c != 0 || !InRange(k))
                return std::nullopt;
            e.c = static_cast<Int16>(k);
            return e;
    }
    std::abort();  // a group's form is always 0..3
}

// Every way the wish lets `form` show `answer`, by its first number.
std::vector<ExpressionNumbers> WaysToAnswer(const GroupWish& wish, Int16 form, AnswerValue answer) {
    std::vector<ExpressionNumbers> ways;
    for (int first = -kRange.m; first <= kRange.m; ++first) {
        if (first == 0)
            continue;
        const std::optional<ExpressionNumbers> e = Answering(form, first, answer);
        if (e && (!wish.kind || KindOf(*e) == *wish.kind))
            ways.push_back(*e);
    }
    return ways;
}

// The forms a wish allows.
std::vector<Int16> FormsOf(const GroupWish& wish) {
    if (wish.kind)
        return {FormOf(*wish.kind)};
    if (wish.form != kAnyForm)
        return {wish.form};
    return {0, 1, 2, 3};
}

}  // namespace

bool ReviewGroupDraws::CanAnswer(const GroupWish& wish, AnswerValue answer) {
    for (Int16 form : FormsOf(wish))
        if (!WaysToAnswer(wish, form, answer).empty())
            return true;
    return false;
}

bool ReviewGroupDraws::Accept(const ExpressionNumbers& e) {
    Board& board = game_.board;
    StoreCandidate(board, next_, e.a, e.b, e.c);
    const Candidate candidate{next_, e.form, LoneTermAnswer(e.form, e.a, e.b, e.c)};
    if (RefusedByEarlier(board, candidate, loneTerms_, true))
        return false;
    board.groupForm[next_] = e.form;
    loneTerms_[next_] = candidate.loneTerm;
    ++next_;
    return true;
}

bool ReviewGroupDraws::Draw(const GroupWish& wish, ExpressionNumbers& drawn) {
    if (NoConstantLeft(game_.board, next_))
        return false;
    RandomSource& random = game_.random;
    Int16 form = wish.form;
    if (wish.kind)
        form = FormOf(*wish.kind);
    else if (form == kAnyForm)
        form = static_cast<Int16>(Floor(random.NextDraw(), 4));
    for (int tries = 0; tries < kDrawTries; ++tries) {
        drawn.form = form;
        drawn.a = DrawNumber(random, kRange);
        drawn.b = DrawNumber(random, kRange);
        drawn.c = DrawNumber(random, kRange);
        if (wish.kind && KindOf(drawn) != *wish.kind)
            continue;
        if (Accept(drawn))
            return true;
    }
    return false;
}

bool ReviewGroupDraws::DrawAnswering(const GroupWish& wish, AnswerValue answer,
                                     ExpressionNumbers& drawn) {
    if (wish.kind)
        return DrawOfForm(wish, FormOf(*wish.kind), answer, drawn);
    if (wish.form != kAnyForm)
        return DrawOfForm(wish, wish.form, answer, drawn);
    // The forms in turn from one drawn at random, so that no form is always the one planted.
    const int start = Floor(game_.random.NextDraw(), 4);
    for (int f = 0; f < 4; ++f)
        if (DrawOfForm(wish, static_cast<Int16>((start + f) % 4), answer, drawn))
            return true;
    return false;
}

bool ReviewGroupDraws::DrawOfForm(const GroupWish& wish, Int16 form, AnswerValue answer,
                                  ExpressionNumbers& drawn) {
    const std::vector<ExpressionNumbers> ways = WaysToAnswer(wish, form, answer);
    if (ways.empty())
        return false;
    for (int tries = 0; tries < kAnswerTries; ++tries) {
        const auto pick = Floor(game_.random.NextDraw(), static_cast<int>(ways.size()));
        if (DrawShowing(ways[static_cast<std::size_t>(pick)], drawn))
            return true;
    }
    return false;
}

bool ReviewGroupDraws::DrawShowing(const ExpressionNumbers& shown, ExpressionNumbers& drawn) {
    drawn = shown;
    DrawHidden(drawn);
    return Accept(drawn);
}

// What a form hides still takes part in the rules, as in every deal.
void ReviewGroupDraws::DrawHidden(ExpressionNumbers& e) {
    if (e.form == 0 || e.form == 2)
        e.c = DrawNumber(game_.random, kRange);
    if (e.form == 3)
        e.b = DrawNumber(game_.random, kRange);
}
