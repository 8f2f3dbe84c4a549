// The wrong answers an error gives: what the review board plants beside an expression so
// that a pupil's own mistake can happen again and be named.
#pragma once

#include <vector>

#include "core/algebra/expression_numbers.h"
#include "core/algebra/pick_error.h"

// Each answer that a pupil making `error` would give for e, and that ErrorOfPick names by
// that error: never e's own value, none twice, none for `position` and `other`. Empty
// where e's numbers allow no such answer (the error does not fit e's form, or its answer
// would also be right or fit an earlier rule).
std::vector<AnswerValue> WrongAnswers(PickError error, const ExpressionNumbers& e);
