/*
 * Translates the record's enums to the text codes its rows store and back, and compares whole
 * rows. Endings, reasons and modes have one table each, which CodeOf reads forwards and ValueOf
 * backwards, so both directions stay in step. Kinds and errors use the core's own code functions
 * and are only converted between QString and std::string here.
 */
#include "history/record/history_rows.h"

#include <array>
#include <utility>

namespace {

// Rows already written hold these texts, so a changed one would no longer be found by ValueOf. The
// size is spelled out: a new ending needs the 5 raised as well as its own line.
const std::array<std::pair<GameEnding, const char*>, 5> kEndings = {{
    {GameEnding::Cleared, "cleared"},
    {GameEnding::Stuck, "stuck"},
    {GameEnding::NewDeal, "new_deal"},
    {GameEnding::Closed, "closed"},
    {GameEnding::Interrupted, "interrupted"},
}};
// Kept out of kEndings because no GameEnding is written as this code; EndingFromCode tests for it
// separately.
const char kInPlay[] = "playing";
const std::array<std::pair<PickRefusal, const char*>, 2> kReasons = {{
    {PickRefusal::Tags, "tags"},
    {PickRefusal::Position, "position"},
}};
const std::array<std::pair<GameMode, const char*>, 2> kModes = {{
    {GameMode::Normal, "normal"},
    {GameMode::Review, "review"},
}};

template <typename E, std::size_t N>
QString CodeOf(const std::array<std::pair<E, const char*>, N>& codes, E value) {
    for (const auto& [v, code] : codes)
        if (v == value)
            return QString::fromLatin1(code);
    // Reached only by a value with no line in its table; the null text matches no code when read
    // back.
    return QString();
}

// Writes value only on a match, so after false the caller's variable still holds what it held
// before.
template <typename E, std::size_t N>
bool ValueOf(const std::array<std::pair<E, const char*>, N>& codes, const QString& code, E& value) {
    for (const auto& [v, c] : codes) {
        if (code == QLatin1String(c)) {
            value = v;
            return true;
        }
    }
    return false;
}

}  // namespace

QString EndingCode(GameEnding ending) {
    return CodeOf(kEndings, ending);
}

QString InPlayCode() {
    return QString::fromLatin1(kInPlay);
}

QString ReasonCode(PickRefusal reason) {
    return CodeOf(kReasons, reason);
}

bool EndingFromCode(const QString& code, GameEnding& ending) {
    // This goes one way: "playing" reads as Interrupted, which EndingCode writes as "interrupted",
    // so a row read and stored again loses its in-play code.
    if (code == QLatin1String(kInPlay)) {
        ending = GameEnding::Interrupted;
        return true;
    }
    return ValueOf(kEndings, code, ending);
}

bool ReasonFromCode(const QString& code, PickRefusal& reason) {
    return ValueOf(kReasons, code, reason);
}

QString ModeCode(GameMode mode) {
    return CodeOf(kModes, mode);
}

bool ModeFromCode(const QString& code, GameMode& mode) {
    return ValueOf(kModes, code, mode);
}

QString KindCodeText(std::optional<ExpressionKind> kind) {
    // Empty but not null: Qt SQL binds a null QString as NULL, not as an empty text.
    return kind ? QString::fromStdString(KindCode(*kind)) : QStringLiteral("");
}

std::optional<ExpressionKind> KindOfCodeText(const QString& code) {
    return KindFromCode(code.toStdString());
}

QString ErrorCodeText(PickError error) {
    return QString::fromStdString(ErrorCode(error));
}

PickError ErrorOfCodeText(const QString& code) {
    return ErrorFromCode(code.toStdString()).value_or(PickError::Other);
}

// Compares every field of the row. A field added to GameRow must be added here too, or rows that
// differ only in it count as equal.
bool GameRow::operator==(const GameRow& o) const {
    return game == o.game && startedAt == o.startedAt && level == o.level && form == o.form &&
           boardNumber == o.boardNumber && clearableOnly == o.clearableOnly &&
           seconds == o.seconds && ending == o.ending && searchUsed == o.searchUsed &&
           feedbackOn == o.feedbackOn && undos == o.undos && restarts == o.restarts &&
           moves == o.moves && ranked == o.ranked && mode == o.mode && assignment == o.assignment;
}

bool MistakeRow::operator==(const MistakeRow& o) const {
    return game == o.game && move == o.move && firstText == o.firstText &&
           firstAnswer == o.firstAnswer && secondText == o.secondText &&
           secondAnswer == o.secondAnswer && reason == o.reason && error == o.error &&
           kind == o.kind && at == o.at;
}

// The seconds are doubles compared exactly, so a value rounded on its way makes the rows unequal.
bool PairRow::operator==(const PairRow& o) const {
    return game == o.game && move == o.move && expression == o.expression && answer == o.answer &&
           kind == o.kind && seconds == o.seconds && at == o.at;
}
