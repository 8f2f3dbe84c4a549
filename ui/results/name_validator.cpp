/*
 * Mends the edited text and cursor in place rather than rejecting them, dropping refused
 * characters first so that the fit is measured on what remains.
 */
#include "ui/results/name_validator.h"

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    // Runs backwards, so a removal shifts only characters already checked.
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (!RankingNameRule::Refuses(input.at(i)))
            continue;
        input.remove(i, 1);
        if (i < pos)
            --pos;
    }
    while (!rule_.Fits(input)) {
        // Before the cursor; at the end when nothing stands before it.
        qsizetype end = pos > 0 ? pos : input.size();
        // A surrogate pair ending here is two units but one character, so both go together.
        qsizetype length =
            end >= 2 && input.at(end - 1).isLowSurrogate() && input.at(end - 2).isHighSurrogate()
                ? 2
                : 1;
        input.remove(end - length, length);
        if (end == pos)
            pos -= static_cast<int>(length);
    }
    return Acceptable;
}
