#include "generator/deal/group_rules.h"

#include <bitset>

namespace {

// The candidate is refused beside the accepted group in entry i when, in forms 0 and 1, both
// have the same sum A + B; in form 2, the same product A x B; in every form, the same
// constant C; and in mixed mode also when the candidate's C is group i's sum or product.
// Those never compare a form-0 sum with a form-2 product or a form-3 constant, so in mixed
// mode the candidate is also refused when it would show group i's answer: a press of its
// expression with group i's answer block would be refused as a mistake.
bool RefusedBy(const Board& board, int i, const Candidate& candidate, const GroupArray& loneTerms,
               bool mixed) {
    const int j = candidate.j;
    const Int16 groupForm = candidate.groupForm;
    Int16 sum = board.groupSum[j];
    Int16 constant = board.groupConstant[j];
    bool sameSum = (groupForm == 0 || groupForm == 1) && sum == board.groupSum[i];
    bool sameProduct = groupForm == 2 && board.groupProduct[j] == board.groupProduct[i];
    bool sameConstant = constant == board.groupConstant[i];
    bool constantTaken =
        mixed && (constant == board.groupSum[i] || constant == board.groupProduct[i]);
    bool answerTaken = mixed && candidate.loneTerm != 0 && candidate.loneTerm == loneTerms[i];
    return sameSum || sameProduct || sameConstant || constantTaken || answerTaken;
}

}  // namespace

Int16 DrawNumber(RandomSource& random, NumberRange range) {
    int v = Floor(random.NextDraw(), range.n) - range.m;
    return static_cast<Int16>(v >= 0 ? v + 1 : v);
}

bool NoConstantLeft(const Board& board, int j) {
    constexpr int m = kMixedRange.m;
    std::bitset<2 * m + 1> excluded;
    auto exclude = [&](int v) {
        if (v != 0 && v >= -m && v <= m)
            excluded.set(static_cast<std::size_t>(v + m));
    };
    for (int i = 1; i < j; ++i) {
        exclude(board.groupConstant[i]);
        exclude(board.groupSum[i]);
        exclude(board.groupProduct[i]);
    }
    return excluded.count() == 2 * m;
}

Int16 LoneTermAnswer(Int16 groupForm, Int16 a, Int16 b, Int16 c) {
    switch (groupForm) {
        case 0:
            return static_cast<Int16>(a + b);
        case 2:
            return static_cast<Int16>(a * b);
        case 3:
            return c;
    }
    return 0;
}

void StoreCandidate(Board& board, int j, Int16 a, Int16 b, Int16 c) {
    board.groupSum[j] = static_cast<Int16>(a + b);
    board.groupProduct[j] = static_cast<Int16>(a * b);
    board.groupConstant[j] = c;
    board.groupA[j] = a;
    board.groupB[j] = b;
}

bool RefusedByEarlier(const Board& board, const Candidate& candidate, const GroupArray& loneTerms,
                      bool mixed) {
    for (int i = 1; i < candidate.j; ++i)
        if (RefusedBy(board, i, candidate, loneTerms, mixed))
            return true;
    return false;
}
