/*
 * Compares assignments member by member, the deal choices one at a time, and makes and checks ids
 * against one shared length.
 */
#include "classroom/assignment/assignment.h"

#include <QRandomGenerator>

bool Assignment::operator==(const Assignment& o) const {
    return id == o.id && board == o.board && choices.level == o.choices.level &&
           choices.form == o.choices.form && choices.clearableOnly == o.choices.clearableOnly &&
           number == o.number && seed == o.seed && kinds == o.kinds && until == o.until;
}

QString NewAssignmentId() {
    const quint64 bits = QRandomGenerator::system()->generate64();
    // Padded with zeros, so that a small draw such as 255 becomes 00000000000000ff and still
    // passes IsAssignmentId.
    return QStringLiteral("%1").arg(bits, kAssignmentIdLength, 16, QLatin1Char('0'));
}

bool IsAssignmentId(const QString& id) {
    if (id.size() != kAssignmentIdLength)
        return false;
    for (QChar c : id)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}
