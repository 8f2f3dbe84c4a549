/*
 * Writes an assignment as key=value lines under a heading, and reads such text back strictly.
 * Reading narrows step by step: the size, the characters, the shape of the lines, which become a
 * map, and then Reader takes the values out of the map, the layout number before all others. A
 * failure at any step gives a fault and no assignment, never a partly filled one. Writer and
 * reader must agree on keys and number forms, so a change to one needs the same change in the
 * other.
 */
#include "classroom/assignment/assignment_text.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <set>
#include <string>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "generator/deal/numbered_deal.h"
#include "generator/deal/review_deal.h"

namespace {

const char kHeading[] = "[assignment]";
const char kNumbered[] = "numbered";
const char kClassReview[] = "class-review";

// The keys every assignment has, and those of each kind of board; `until` may be left out.
const QStringList kCommonKeys = {"format", "id", "board", "level", "form", "clearable"};
// KeysAre joins one of these lists to the common keys, so a key belonging to the other kind of
// board is refused.
const QStringList kNumberedKeys = {"number"};
const QStringList kClassReviewKeys = {"seed", "kinds"};
const char kUntilKey[] = "until";

QString TimeText(const QDateTime& at) {
    // Cuts to whole seconds, the finest TimeOf accepts: 10:15:30.250 becomes 10:15:30.
    const QDateTime seconds = at.addMSecs(-at.time().msec());
    // A local time would print without an offset, which TimeOf refuses and which another time zone
    // would read as a different moment. Fixing the offset first puts it in the text.
    return seconds.toOffsetFromUtc(seconds.offsetFromUtc()).toString(Qt::ISODate);
}

// Keeps the order of the kinds, which carries meaning: the commonest comes first.
QString KindsText(const std::vector<DueKind>& kinds) {
    QStringList parts;
    for (const DueKind& k : kinds) {
        QString part = QString::fromStdString(KindCode(k.kind));
        if (k.error)
            part += QLatin1Char(':') + QString::fromStdString(ErrorCode(*k.error));
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

// Whole numbers as the writing writes them: digits only, no leading zero, no sign.
std::optional<quint64> Digits(const QString& text, int longest) {
    static const QRegularExpression digits(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (text.size() > longest || !digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern does not bound the value. At 20 digits 18446744073709551615 still fits, but
    // 99999999999999999999 overflows and clears `ok`.
    const quint64 value = text.toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

std::optional<int> SmallNumber(const QString& text, int lowest, int highest) {
    // Nine digits reach 999999999 at most, so the cast to int below cannot overflow. Both bounds
    // are inclusive and must not be negative, as they are compared unsigned.
    const std::optional<quint64> n = Digits(text, 9);
    if (!n || *n < static_cast<quint64>(lowest) || *n > static_cast<quint64>(highest))
        return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<QDateTime> TimeOf(const QString& text) {
    static const QRegularExpression shape(QStringLiteral(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    // The pattern insists on seconds and an offset; whether the date exists is left to isValid, so
    // month 13 gets past here and fails there.
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

// "kind" or "kind:error", one to kMostClassReviewKinds of them, no kind twice, and only an
// error a board can deal again beside its kind.
std::optional<std::vector<DueKind>> KindsOf(const QString& text) {
    // An empty text splits into one empty part, so the loop below runs at least once.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > kMostClassReviewKinds)
        return std::nullopt;
    std::vector<DueKind> kinds;
    std::set<ExpressionKind> seen;
    for (const QString& part : parts) {
        const QStringList codes = part.split(QLatin1Char(':'));
        if (codes.size() > 2)
            return std::nullopt;
        DueKind k;
        const std::optional<ExpressionKind> kind = KindFromCode(codes[0].toStdString());
        // The set holds kinds without their errors, so the same kind twice is refused even when
        // the errors beside it differ.
        if (!kind || !seen.insert(*kind).second)
            return std::nullopt;
        // Set before the error is looked at, because ErrorCanBePlanted needs the pair.
        k.kind = *kind;
        if (codes.size() == 2) {
            k.error = ErrorFromCode(codes[1].toStdString());
            if (!k.error || !ErrorCanBePlanted(*k.error, k.kind))
                return std::nullopt;
        }
        kinds.push_back(k);
    }
    return kinds;
}

// The lines as keys and values: false for any line not "key=value" and any key twice.
bool SplitLines(const QString& text, QMap<QString, QString>& values) {
    static const QRegularExpression key(QStringLiteral("^[a-z]+$"));
    // Without the last line end the text may have been cut short, and a shortened value such as
    // number=12 for number=123 would still look whole.
    if (!text.endsWith(QLatin1Char('\n')))
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    // The split leaves an empty string after the last line end; it is no line of its own.
    lines.removeLast();
    if (lines.isEmpty() || lines.takeFirst() != QLatin1String(kHeading))
        return false;
    for (const QString& line : lines) {
        // The first equals sign divides, so a=b=c gives the value b=c. A line without one gives -1
        // and an empty key gives 0; both are refused.
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at <= 0)
            return false;
        const QString name = line.left(at);
        if (!key.match(name).hasMatch() || values.contains(name))
            return false;
        values.insert(name, line.mid(at + 1));
    }
    return true;
}

// Valid UTF-8 with no control character but the line ends.
bool PlainText(const QByteArray& bytes, QString& text) {
    // Stateless makes a character cut off at the end of the bytes an error, instead of keeping it
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // This refuses carriage returns, so CRLF line ends do not pass, and invisible format
    // characters such as a zero-width space.
    for (QChar c : text)
        if ((c.category() == QChar::Other_Control && c != QLatin1Char('\n')) ||
            c.category() == QChar::Other_Format || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

class Reader {
  public:
    explicit Reader(const QMap<QString, QString>& values) : values_(values) {}

    AssignmentText Read();

  private:
    bool KeysAre(const QStringList& own) const;
    bool ReadCommon(Assignment& a) const;
    bool ReadBoard(Assignment& a) const;

    // Only a reference: the map must outlive the reader.
    const QMap<QString, QString>& values_;
};

bool Reader::KeysAre(const QStringList& own) const {
    QStringList wanted = kCommonKeys + own;
    if (values_.contains(QLatin1String(kUntilKey)))
        wanted << QLatin1String(kUntilKey);
    // With equal counts and every wanted key present the two sets are the same, so an unknown key
    // is refused too. A numbered board has 6 common keys and 1 of its own: 7, or 8 with `until`.
    if (wanted.size() != values_.size())
        return false;
    for (const QString& k : wanted)
        if (!values_.contains(k))
            return false;
    return true;
}

bool Reader::ReadCommon(Assignment& a) const {
    // A missing key gives an empty string here and below, which IsAssignmentId and Digits both
    // refuse.
    a.id = values_.value(QStringLiteral("id"));
    const std::optional<int> level = SmallNumber(values_.value(QStringLiteral("level")), 1, 4);
    const std::optional<int> form =
        SmallNumber(values_.value(QStringLiteral("form")), 0, kMixedForm);
    const std::optional<int> clearable =
        SmallNumber(values_.value(QStringLiteral("clearable")), 0, 1);
    if (!IsAssignmentId(a.id) || !level || !form || !clearable)
        return false;
    a.choices.level = static_cast<Int16>(*level);
    a.choices.form = static_cast<Int16>(*form);
    a.choices.clearableOnly = *clearable == 1;
    // An absent time leaves `until` not valid, which means no end; a malformed one fails the whole
    // text.
    if (values_.contains(QLatin1String(kUntilKey))) {
        const std::optional<QDateTime> until = TimeOf(values_.value(QLatin1String(kUntilKey)));
        if (!until)
            return false;
        a.until = *until;
    }
    return true;
}

bool Reader::ReadBoard(Assignment& a) const {
    const QString board = values_.value(QStringLiteral("board"));
    if (board == QLatin1String(kNumbered)) {
        a.board = Assignment::Board::Numbered;
        const std::optional<int> number = SmallNumber(values_.value(QStringLiteral("number")),
                                                      kFirstBoardNumber, kLastBoardNumber);
        if (!KeysAre(kNumberedKeys) || !number)
            return false;
        a.number = *number;
        return true;
    }
    if (board != QLatin1String(kClassReview) || !KeysAre(kClassReviewKeys))
        return false;
    a.board = Assignment::Board::ClassReview;
    // 20 digits are the length of the largest 64-bit number, so every seed the writer puts out can
    // be read back.
    const std::optional<quint64> seed = Digits(values_.value(QStringLiteral("seed")), 20);
    const std::optional<std::vector<DueKind>> kinds =
        KindsOf(values_.value(QStringLiteral("kinds")));
    if (!seed || !kinds)
        return false;
    a.seed = *seed;
    a.kinds = *kinds;
    return true;
}

// The layout is looked at first: a newer game's file may have keys this one does not know.
AssignmentText Reader::Read() {
    const auto fault = [](AssignmentTextFault f) { return AssignmentText{std::nullopt, f}; };
    const QString format = values_.value(QStringLiteral("format"));
    const std::optional<quint64> layout = Digits(format, 9);
    // Only a higher number counts as newer; a lower, missing or malformed one is damaged.
    if (layout && *layout > static_cast<quint64>(kAssignmentFormat))
        return fault(AssignmentTextFault::Newer);
    if (!layout || *layout != static_cast<quint64>(kAssignmentFormat))
        return fault(AssignmentTextFault::Damaged);
    Assignment a;
    if (!ReadCommon(a) || !ReadBoard(a))
        return fault(AssignmentTextFault::Damaged);
    return {a, std::nullopt};
}

}  // namespace

// Writes the fields unchecked, so the caller must supply values the reader accepts, such as a
// level from 1 to 4 and one to four different kinds.
QByteArray WriteAssignmentText(const Assignment& a) {
    QStringList lines = {QLatin1String(kHeading),
                         QStringLiteral("format=%1").arg(kAssignmentFormat),
                         QStringLiteral("id=") + a.id};
    const bool numbered = a.board == Assignment::Board::Numbered;
    lines << QStringLiteral("board=") + QLatin1String(numbered ? kNumbered : kClassReview)
          << QStringLiteral("level=%1").arg(a.choices.level)
          << QStringLiteral("form=%1").arg(a.choices.form)
          << QStringLiteral("clearable=%1").arg(a.choices.clearableOnly ? 1 : 0);
    if (numbered)
        lines << QStringLiteral("number=%1").arg(a.number);
    else
        lines << QStringLiteral("seed=%1").arg(a.seed)
              << QStringLiteral("kinds=") + KindsText(a.kinds);
    if (a.until.isValid())
        lines << QLatin1String(kUntilKey) + QLatin1Char('=') + TimeText(a.until);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

AssignmentText ReadAssignmentText(const QByteArray& bytes) {
    // Checked on the bytes themselves, since ReadAll may hand over one more than the limit.
    if (bytes.size() > kLargestAssignmentFile)
        return {std::nullopt, AssignmentTextFault::TooLarge};
    QString text;
    QMap<QString, QString> values;
    // The order matters: PlainText fills `text`, which SplitLines then takes apart.
    if (!PlainText(bytes, text) || !SplitLines(text, values))
        return {std::nullopt, AssignmentTextFault::Damaged};
    return Reader(values).Read();
}
