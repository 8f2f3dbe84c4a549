/*
 * Builds the statements that read a pupil's tables and holds the rules their values must keep.
 * There are two ways: RowsStatement writes the rules into SQL and adds one column saying whether
 * the row keeps them all, while ColumnsStatement selects bare values that Keeps then tests one by
 * one. Both put a given literal in place of a column that the layout lacks. Mistakes and pairs
 * have rules in both forms, so a limit changed in CheckOf belongs in Keeps as well.
 */
#include "classroom/teacher/file_rows.h"

#include <QString>
#include <QStringList>

#include <vector>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"
#include "generator/deal/numbered_deal.h"
#include "history/record/history_rows.h"

namespace {

// A block's text is a few letters; a game's key a UUID; an assignment's id the teacher's.
constexpr int kLongestText = 64;
constexpr int kLongestKey = 64;
// For a segment's login and for the names of the segments it replaces.
constexpr int kLongestName = 300;
// An undo or a restart takes a press: far fewer than the clock has seconds, ten times over.
constexpr int kMostPresses = 10 * kLargestSeconds;
constexpr int kHighestTier = 64;

// Doubles each single quote, as an SQL literal needs: a'b becomes 'a''b'.
std::string Quoted(const QString& code) {
    QString text = code;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return "'" + text.toStdString() + "'";
}

// For codes x and y of column c: (typeof(c)='text' AND c IN ('x','y')).
std::string OneOf(const std::string& c, const QStringList& codes) {
    std::string list;
    for (const QString& code : codes)
        list += (list.empty() ? "" : ",") + Quoted(code);
    return "(typeof(" + c + ")='text' AND " + c + " IN (" + list + "))";
}

// `high` is SQL, not a number, so that a limit can depend on other columns of the row. With 2
// restarts and 5 undos, `moves` may go up to three times kLastMove plus 5.
std::string Integer(const std::string& c, long long low, const std::string& high) {
    return "(typeof(" + c + ")='integer' AND " + c + " BETWEEN " + std::to_string(low) + " AND " +
           high + ")";
}

std::string Integer(const std::string& c, long long low, long long high) {
    return Integer(c, low, std::to_string(high));
}

// SQLite's length counts a text's characters, not its bytes, as FewLetters does for Keeps.
std::string Text(const std::string& c, int longest, int shortest = 0) {
    return "(typeof(" + c + ")='text' AND length(" + c + ") BETWEEN " + std::to_string(shortest) +
           " AND " + std::to_string(longest) + ")";
}

// As Qt writes a time in ISO form, in local time, in UTC or with its offset.
std::string Time(const std::string& c, bool emptyToo) {
    // The closing * lets fractions, a Z or an offset follow the seconds, and the length keeps that
    // tail short. Digits are matched by shape only, so a month 13 passes.
    const std::string time = "(typeof(" + c + ")='text' AND length(" + c + ") <= 40 AND " + c +
                             " GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T"
                             "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]*')";
    return emptyToo ? "(" + time + " OR " + c + " = '')" : time;
}

QStringList Endings(bool legacy) {
    QStringList codes;
    for (GameEnding e : {GameEnding::Cleared, GameEnding::Stuck, GameEnding::NewDeal,
                         GameEnding::Closed, GameEnding::Interrupted})
        codes << EndingCode(e);
    // A legacy file may have been copied during a game; in a segment a game still in play fails
    // the check.
    if (legacy)
        codes << InPlayCode();
    return codes;
}

QStringList Kinds() {
    // The code for no kind comes first in the list, since a row may go without one.
    QStringList codes{KindCodeText(std::nullopt)};
    for (ExpressionKind kind : kExpressionKinds)
        codes << KindCodeText(kind);
    return codes;
}

QStringList Errors() {
    QStringList codes;
    for (PickError error : kPickErrors)
        codes << ErrorCodeText(error);
    return codes;
}

// What a game writes in each column it reads; an empty text for a column the reading
// leaves alone (the record's own numbering of rows, its tallies).
std::string CheckOf(const std::string& table, const std::string& c, bool legacy) {
    // Holds for every table with a `game` column, and an empty key is refused in each.
    if (c == "game")
        return Text(c, kLongestKey, 1);
    if (table == "games") {
        if (c == "started_at")
            return Time(c, false);
        if (c == "level")
            return Integer(c, 1, 4);
        if (c == "form")
            return Integer(c, 0, 4);
        // Either 0, for a game without a number, or a number in the range of numbered boards; what
        // lies between the two is refused.
        if (c == "board_number")
            return "(" + Integer(c, 0, 0) + " OR " +
                   Integer(c, kFirstBoardNumber, kLastBoardNumber) + ")";
        if (c == "clearable_only" || c == "search_used" || c == "feedback" || c == "ranked")
            return Integer(c, 0, 1);
        if (c == "seconds")
            return Integer(c, 0, kLargestSeconds);
        if (c == "ending")
            return OneOf(c, Endings(legacy));
        // `moves` multiplies by the restarts and adds the undos, so this limit also bounds that
        // one.
        if (c == "undos" || c == "restarts")
            return Integer(c, 0, kMostPresses);
        // Every pair taken counts, also those taken again after an undo or a restart.
        if (c == "moves")
            return Integer(c, 0, std::to_string(kLastMove) + " * (1 + restarts) + undos");
        if (c == "mode")
            return OneOf(c, {ModeCode(GameMode::Normal), ModeCode(GameMode::Review)});
        if (c == "assignment")
            return Text(c, kLongestKey);
    }
    if (table == "mistakes" || table == "pairs") {
        if (c == "move")
            return Integer(c, 0, kLastMove);
        if (c == "first_text" || c == "first_answer" || c == "second_text" ||
            c == "second_answer" || c == "expression" || c == "answer")
            return Text(c, kLongestText);
        if (c == "reason")
            return OneOf(c, {ReasonCode(PickRefusal::Tags), ReasonCode(PickRefusal::Position)});
        if (c == "error")
            return OneOf(c, Errors());
        if (c == "kind")
            return OneOf(c, Kinds());
        // Only a legacy file may leave the time of a mistake or pair empty.
        if (c == "at")
            return Time(c, legacy);
        // The seconds of a pair may have fractions; those of a game were dealt with above as whole
        // numbers.
        if (c == "seconds")
            return "(typeof(seconds) IN ('real','integer') AND seconds BETWEEN 0 AND " +
                   std::to_string(kLargestSeconds) + ")";
    }
    if (table == "segment") {
        // Allows formats far above the present one, so that a later segment passes this check and
        // ReadHead can call it newer instead of faulty.
        if (c == "format")
            return Integer(c, 1, 1LL << 30);
        if (c == "login")
            return Text(c, kLongestName, 1);
        if (c == "tier")
            return Integer(c, 0, kHighestTier);
        if (c == "made_at")
            return Time(c, false);
    }
    if (table == "replaces" && c == "name")
        return Text(c, kLongestName, 1);
    // No rule means no check, so a column newly read from these tables needs its rule added above.
    return std::string();
}

// Does not look at the length: the caller makes sure that `from + count` lies within the text.
bool IsDigits(std::string_view text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// "2026-12-24T09:30:00", perhaps with fractions, a Z or an offset after it.
bool IsTime(std::string_view t) {
    // The size is tested first, since the tests after it reach up to the nineteenth byte. It is
    // the same shape that Time asks for in SQL.
    return t.size() >= 19 && t.size() <= 40 && IsDigits(t, 0, 4) && t[4] == '-' &&
           IsDigits(t, 5, 2) && t[7] == '-' && IsDigits(t, 8, 2) && t[10] == 'T' &&
           IsDigits(t, 11, 2) && t[13] == ':' && IsDigits(t, 14, 2) && t[16] == ':' &&
           IsDigits(t, 17, 2);
}

// Letters, not bytes: those of a UTF-8 text that do not continue another.
bool FewLetters(std::string_view text, int most, int least = 0) {
    // A letter takes at most four bytes in UTF-8, so for 64 letters anything over 256 bytes is
    // refused without being counted.
    if (text.size() > static_cast<std::size_t>(4 * most))
        return false;
    int letters = 0;
    // Bytes of the form 10xxxxxx continue a letter and add nothing: 復習 is six bytes and counts as
    // 2.
    for (char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return letters >= least && letters <= most;
}

bool IsReason(std::string_view code) {
    // Static, so the codes are converted once and not for every mistake read.
    static const std::string codes[] = {ReasonCode(PickRefusal::Tags).toStdString(),
                                        ReasonCode(PickRefusal::Position).toStdString()};
    for (const std::string& c : codes)
        if (c == code)
            return true;
    return false;
}

}  // namespace

// Value i of a row belongs to entry i of `columns`, also where a literal stands in for it. No
// check is added, so each value must go through Keeps.
std::string ColumnsStatement(const FileLayout& layout, const char* table,
                             std::initializer_list<CheckedColumn> columns) {
    std::string names;
    for (const CheckedColumn& c : columns) {
        names += names.empty() ? "" : ", ";
        names += layout.Has(table, c.column.name) ? c.column.name : c.column.missing;
    }
    return "SELECT " + names + " FROM " + table;
}

// Tests one value by its stored type first and then by its content. A NULL keeps no rule, as each
// asks for a number or a text.
bool Keeps(ColumnRule rule, const SqlRow& row, int column, bool legacy) {
    const SqlRow::Type type = row.TypeOf(column);
    if (rule == ColumnRule::Move)
        return type == SqlRow::Type::Integer && row.Int(column) >= 0 &&
               row.Int(column) <= kLastMove;
    // A whole number of seconds is accepted as well as a real one, as in the SQL check.
    if (rule == ColumnRule::Pace) {
        const bool number = type == SqlRow::Type::Integer || type == SqlRow::Type::Real;
        return number && row.Real(column) >= 0 && row.Real(column) <= kLargestSeconds;
    }
    // The rules from here on are all for text.
    if (type != SqlRow::Type::Text)
        return false;
    const std::string_view text = row.Bytes(column);
    switch (rule) {
        case ColumnRule::Key:
            return FewLetters(text, kLongestKey, 1);
        case ColumnRule::Text:
            return FewLetters(text, kLongestText);
        case ColumnRule::Kind:
            return text.empty() || KindFromCode(text).has_value();
        case ColumnRule::Error:
            return ErrorFromCode(text).has_value();
        case ColumnRule::Reason:
            return IsReason(text);
        case ColumnRule::Time:
            return IsTime(text) || (legacy && text.empty());
        // Move and Pace were answered above; a rule added without a case here refuses every value.
        default:
            return false;
    }
}

// The check is the last column, so its number is the count of `wanted`: 1 for a single name, 8 for
// the eight columns of a game.
std::string RowsStatement(const FileLayout& layout, const char* table,
                          std::initializer_list<WantedColumn> wanted, bool legacy) {
    std::string columns;
    for (const WantedColumn& w : wanted) {
        columns += layout.Has(table, w.name) ? w.name : w.missing;
        columns += ", ";
    }
    std::string checks;
    // Goes through all the layout's columns, not just those wanted, so a bad value in a column
    // nobody reads still fails its row. A column the layout lacks is not checked, its literal
    // being taken as given.
    for (const QString& column : layout.Columns(table)) {
        const std::string check = CheckOf(table, column.toStdString(), legacy);
        if (!check.empty())
            checks += (checks.empty() ? "" : " AND ") + check;
    }
    // A check that comes to NULL is a failed one.
    const std::string ok = checks.empty() ? "1" : "coalesce((" + checks + "), 0)";
    // Each wanted column has left a comma behind it, so the check follows directly, as in SELECT
    // name, coalesce((...), 0) FROM replaces.
    return "SELECT " + columns + ok + " FROM " + table;
}
