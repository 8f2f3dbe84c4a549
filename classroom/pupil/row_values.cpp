/*
 * Builds history rows from column values fetched by position and supplies the column lists that
 * put a SELECT in that same order. Codes are turned into enums on the way, and `exact` gathers
 * whether each was known. It is cleared here and never set, so the caller starts it as true and
 * may pass it through many rows.
 */
#include "classroom/pupil/row_values.h"

#include <QStringList>

#include "classroom/segments/segment_format.h"

namespace {

// A text that is no ISO date gives an invalid QDateTime and does not clear `exact`.
QDateTime TimeOf(const QVariant& stored) {
    return QDateTime::fromString(stored.toString(), Qt::ISODate);
}

QString ColumnsOf(const char* table) {
    for (const SegmentTable& t : SegmentTables()) {
        if (QLatin1String(t.name) != QLatin1String(table))
            continue;
        QStringList columns;
        for (const char* c : t.columns)
            columns << QLatin1String(c);
        return columns.join(QStringLiteral(", "));
    }
    // An unknown table gives a null string, which would leave a SELECT without columns.
    return QString();
}

std::optional<ExpressionKind> Kind(const QVariant& v, bool& exact) {
    const QString code = v.toString();
    const std::optional<ExpressionKind> kind = KindOfCodeText(code);
    // The code is written back and compared, so one that is unknown, or spelled otherwise than
    // this program does, shows as a difference.
    exact = exact && KindCodeText(kind) == code;
    return kind;
}

}  // namespace

GameRow GameOfValues(const ColumnValue& value, bool& exact) {
    GameRow r;
    // The positions must follow the "games" columns of SegmentTables, from which GameColumns is
    // made; a column moved there shifts the values here without an error. A number that cannot be
    // converted becomes 0.
    r.game = value(0).toString();
    r.startedAt = TimeOf(value(1));
    r.level = value(2).toInt();
    r.form = value(3).toInt();
    r.boardNumber = value(4).toInt();
    r.clearableOnly = value(5).toInt() != 0;
    r.seconds = value(6).toInt();
    // A segment holds ended games only: a code in play would come back as interrupted.
    const QString ending = value(7).toString();
    // `exact` stands last so that EndingFromCode still runs and fills the ending when an earlier
    // code has already cleared it.
    exact = EndingFromCode(ending, r.ending) && ending != InPlayCode() && exact;
    r.searchUsed = value(8).toInt() != 0;
    r.feedbackOn = value(9).toInt() != 0;
    r.undos = value(10).toInt();
    r.restarts = value(11).toInt();
    r.moves = value(12).toInt();
    r.ranked = value(13).toInt() != 0;
    exact = ModeFromCode(value(14).toString(), r.mode) && exact;
    r.assignment = value(15).toString();
    return r;
}

MistakeRow MistakeOfValues(const ColumnValue& value, bool& exact) {
    MistakeRow r;
    r.game = value(0).toString();
    r.move = value(1).toInt();
    r.firstText = value(2).toString();
    r.firstAnswer = value(3).toString();
    r.secondText = value(4).toString();
    r.secondAnswer = value(5).toString();
    exact = ReasonFromCode(value(6).toString(), r.reason) && exact;
    const QString error = value(7).toString();
    r.error = ErrorOfCodeText(error);
    // The same comparison as in Kind, on the text the error code would be written as.
    exact = exact && ErrorCodeText(r.error) == error;
    r.kind = Kind(value(8), exact);
    r.at = TimeOf(value(9));
    return r;
}

PairRow PairOfValues(const ColumnValue& value, bool& exact) {
    PairRow r;
    r.game = value(0).toString();
    r.move = value(1).toInt();
    r.expression = value(2).toString();
    r.answer = value(3).toString();
    r.kind = Kind(value(4), exact);
    r.seconds = value(5).toDouble();
    r.at = TimeOf(value(6));
    return r;
}

QString GameColumns() {
    return ColumnsOf("games");
}

QString MistakeColumns() {
    return ColumnsOf("mistakes");
}

QString PairColumns() {
    return ColumnsOf("pairs");
}
