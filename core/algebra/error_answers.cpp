#include "core/algebra/error_answers.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The answers the error's rule describes, some of them possibly right, named by an earlier
// rule, or of a form the rule does not apply to: WrongAnswers sorts those out.
std::vector<AnswerValue> Candidates(PickError error, const ExpressionNumbers& e) {
    const AnswerValue right = RightAnswer(e);
    switch (error) {
        case PickError::Sign:
            return {{-right.k, -right.c}};
        case PickError::Constant:
            // Left out, its sign lost, or taken in with the x terms.
            return {{right.k, 0}, {right.k, -right.c}, {right.k + right.c, 0}};
        case PickError::Operation:
            if (e.form == 2)
                return {{e.a + e.b, 0}};
            if (e.form == 3)
                return {{e.c * e.a * e.a, 0}};
            return {};
        case PickError::Combine: {
            // The x terms combined wrongly, the constant of form 1 kept right.
            const int magnitudes = std::abs(e.a) + std::abs(e.b);
            const int c = right.c;
            return {{e.a - e.b, c}, {e.b - e.a, c}, {magnitudes, c}, {-magnitudes, c}};
        }
        case PickError::Position:
        case PickError::Other:
            return {};
    }
    return {};
}

}  // namespace

std::vector<AnswerValue> WrongAnswers(PickError error, const ExpressionNumbers& e) {
    std::vector<AnswerValue> answers;
    for (const AnswerValue& answer : Candidates(error, e)) {
        const bool named = ErrorOfPick(e, answer, false) == error;
        const bool again = std::find(answers.begin(), answers.end(), answer) != answers.end();
        if (named && !again)
            answers.push_back(answer);
    }
    return answers;
}
