// The rules a pair group's numbers are drawn by: their ranges, and what keeps its answer and
// its numbers apart from those of the groups dealt before it on the same board.
#pragma once

#include "core/board/board.h"
#include "core/platform/random_source.h"

// Numbers run from -m to -1 and 1 to m, drawn as floor(r * 2m) - m with 0 pushed up.
struct NumberRange {
    int n;
    int m;
};
constexpr NumberRange kOneFormRange{18, 9};
constexpr NumberRange kMixedRange{30, 15};

// floor(r * n); a draw is never negative, so truncation gives the floor.
inline int Floor(double r, int n) {
    return static_cast<int>(r * n);
}

Int16 DrawNumber(RandomSource& random, NumberRange range);

// In mixed mode a group's constant must differ from every earlier C, A + B and A x B.
// Once those cover the whole wide range, no candidate of group j can pass.
bool NoConstantLeft(const Board& board, int j);

// The k of an answer that reads "kx" alone (a form-0 sum, a form-2 product, a form-3
// constant), 0 for one that carries a constant (form 1) or reads 0 (a form-0 sum of 0):
// no other group's answer can read as either of those.
Int16 LoneTermAnswer(Int16 groupForm, Int16 a, Int16 b, Int16 c);

// The candidate in entry j with the "kx" answer it would show.
struct Candidate {
    int j;
    Int16 groupForm;
    Int16 loneTerm;
};

// Entry j of the group arrays, where the rules compare the candidate with the groups before.
void StoreCandidate(Board& board, int j, Int16 a, Int16 b, Int16 c);

// Whether any accepted group 1..j-1 refuses the candidate stored in entry j. Entry i of
// loneTerms holds accepted group i's "kx" answer.
bool RefusedByEarlier(const Board& board, const Candidate& candidate, const GroupArray& loneTerms,
                      bool mixed);
