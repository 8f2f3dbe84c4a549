#include "ui/wall/mistake_explanation.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

#include "core/algebra/pick_error.h"
#include "play/session/picked_block.h"
#include "texts/game_words.h"

namespace {

// Every text keeps the context of the band it is shown in, MistakeFeedback.

// Two copies of one expression are told as one.
QString TwoExpressions(const PickedBlock& a, const PickedBlock& b) {
    if (a.text == b.text)
        return QCoreApplication::translate("MistakeFeedback", "どちらも式です（%1 は %2）")
            .arg(a.text, a.answer);
    return QCoreApplication::translate("MistakeFeedback", "どちらも式です（%1 は %2、%3 は %4）")
        .arg(a.text, a.answer, b.text, b.answer);
}

QString TwoAnswers(const PickedBlock& a, const PickedBlock& b) {
    if (a.text == b.text)
        return QCoreApplication::translate("MistakeFeedback", "どちらも答えの %1 です").arg(a.text);
    return QCoreApplication::translate("MistakeFeedback", "%1 と %2 はどちらも答えです")
        .arg(a.text, b.text);
}

// "同類項・定数項": every error named, the one the record keeps first.
QString ErrorNames(const std::vector<PickError>& errors) {
    QString names = ErrorText(errors.front());
    for (std::size_t i = 1; i < errors.size(); ++i)
        names = QCoreApplication::translate("MistakeFeedback", "%1・%2")
                    .arg(names, ErrorText(errors[i]));
    return names;
}

// No error of algebra explains the answer: the pupil is told whose answer it is instead,
// as blocks go in pairs and its expression stands on the board.
QString NoErrorKnown(const PickedBlock& expression, const PickedBlock& answer,
                     const QString& answersExpression) {
    // Another group's answer of the expression's own value: right, but not this pair.
    if (answer.text == expression.answer) {
        if (answersExpression.isEmpty())
            return QCoreApplication::translate("MistakeFeedback",
                                               "%1 は %2 ですが、この二つは組になりません")
                .arg(expression.text, answer.text);
        return QCoreApplication::translate("MistakeFeedback",
                                           "%1 は %2 ですが、この %2 は %3 の答えです")
            .arg(expression.text, answer.text, answersExpression);
    }
    if (answersExpression.isEmpty())
        return QCoreApplication::translate(
                   "MistakeFeedback", "%1 は %2、%3 ではありません（この二つは組になりません）")
            .arg(expression.text, expression.answer, answer.text);
    return QCoreApplication::translate("MistakeFeedback",
                                       "%1 は %2、%3 ではありません（%3 は %4 の答え）")
        .arg(expression.text, expression.answer, answer.text, answersExpression);
}

}  // namespace

QString ExplainWithdrawnPick(const Board& board, Int16 firstIndex, Int16 secondIndex,
                             PickRefusal reason) {
    if (reason == PickRefusal::Position)
        return QCoreApplication::translate("MistakeFeedback", "並んでいません");
    PickedBlock a = DescribeBlock(board, firstIndex);
    PickedBlock b = DescribeBlock(board, secondIndex);
    if (a.expression && b.expression)
        return TwoExpressions(a, b);
    if (!a.expression && !b.expression)
        return TwoAnswers(a, b);
    const std::vector<PickError> errors = ErrorsOfWithdrawnPick(board, firstIndex, secondIndex);
    const Int16 answerIndex = a.expression ? secondIndex : firstIndex;
    if (!a.expression)
        std::swap(a, b);
    if (errors.front() == PickError::Other)
        return NoErrorKnown(a, b, ExpressionOfAnswer(board, answerIndex));
    return QCoreApplication::translate("MistakeFeedback", "%1 は %2、%3 ではありません（%4）")
        .arg(a.text, a.answer, b.text, ErrorNames(errors));
}
