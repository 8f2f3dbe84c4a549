// A scratch record per test, rows made to order, readable rows and days of kinds in a
// failure, and a reader of the CSV the export writes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

#include <optional>
#include <ostream>
#include <vector>

#include "history/figures/kind_reads.h"
#include "history/record/history_database.h"
#include "history/record/history_rows.h"
#include "history/record/record_problem.h"

// Supplies history tests with a temporary folder for the record, row builders with defaults, and a
// CSV parser to check exports. googletest finds the PrintTo overloads by argument-dependent lookup
// and calls them when a comparison fails, so they must stay in the namespace of the types they
// print. A ScratchRecord deletes its folder when destroyed and so has to outlive any database
// opened inside it.
class ScratchRecord {
  public:
    ScratchRecord() { EXPECT_TRUE(dir_.isValid()); }
    // Only joins the name to the folder: it creates nothing, so a test can name a file or
    // subfolder that does not exist.
    QString Path(const QString& name = QStringLiteral("history.sqlite")) const {
        return dir_.filePath(name);
    }
    QString Dir() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// A game of 初級 with the first form, started at minute `n` of a fixed day.
inline GameRow Game(int n, GameEnding ending = GameEnding::Cleared, int seconds = 100) {
    GameRow g;
    g.game = QStringLiteral("game-%1").arg(n);
    // Fixed in UTC so that the instant is the same on every machine. Game(2) starts at 09:02, a
    // minute after Game(1), which gives games distinct, rising start times.
    g.startedAt = QDateTime(QDate(2026, 12, 24), QTime(9, 0), QTimeZone::utc()).addSecs(60 * n);
    g.level = 2;
    g.form = 0;
    g.seconds = seconds;
    g.ending = ending;
    g.moves = 14;
    return g;
}

inline MistakeRow Mistake(const QString& game, const QString& first, const QString& firstAnswer,
                          const QString& second, const QString& secondAnswer,
                          PickRefusal reason = PickRefusal::Tags, int move = 1,
                          PickError error = PickError::Other,
                          std::optional<ExpressionKind> kind = std::nullopt) {
    // The values are positional and must follow the order of MistakeRow's fields. The time is left
    // invalid; a test that needs one sets it afterwards.
    return {game, move, first, firstAnswer, second, secondAnswer, reason, error, kind, QDateTime()};
}

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(RecordFault fault, std::ostream* os) {
    // Indexed by the enum's value, so the names must keep its order, and a new fault needs its
    // name at the same place.
    const char* const names[] = {"None",
                                 "Busy",
                                 "NotAFile",
                                 "OtherUsersFile",
                                 "FolderNotWritable",
                                 "FileNotWritable",
                                 "NewerProgram",
                                 "DamagedKept",
                                 "DiskFull",
                                 "Failed"};
    *os << names[static_cast<int>(fault)];
}

inline void PrintTo(const GameRow& g, std::ostream* os) {
    *os << g.game.toStdString() << " " << g.startedAt.toString(Qt::ISODate).toStdString()
        << " level " << g.level << " form " << g.form << " board " << g.boardNumber << " "
        << EndingCode(g.ending).toStdString() << " " << g.seconds << " s, moves " << g.moves
        << " undos " << g.undos << " restarts " << g.restarts << (g.searchUsed ? " search" : "")
        << (g.feedbackOn ? " feedback" : "") << (g.ranked ? " ranked" : "")
        << (g.clearableOnly ? " clearable" : "") << " " << ModeCode(g.mode).toStdString();
}

// The row's time is not printed, so two mistakes that differ only in time look alike in a failure.
inline void PrintTo(const MistakeRow& m, std::ostream* os) {
    *os << m.game.toStdString() << " move " << m.move << " " << m.firstText.toStdString() << "("
        << m.firstAnswer.toStdString() << ") " << m.secondText.toStdString() << "("
        << m.secondAnswer.toStdString() << ") " << ReasonCode(m.reason).toStdString() << " "
        << ErrorCodeText(m.error).toStdString() << " [" << KindCodeText(m.kind).toStdString()
        << "]";
}

inline void PrintTo(const PairRow& p, std::ostream* os) {
    *os << p.game.toStdString() << " move " << p.move << " " << p.expression.toStdString() << " "
        << p.answer.toStdString() << " [" << KindCodeText(p.kind).toStdString() << "] " << p.seconds
        << " s";
}

inline void PrintTo(const KindDay& d, std::ostream* os) {
    *os << (d.day.isValid() ? d.day.toString(Qt::ISODate).toStdString() : "no day") << ": "
        << d.pairs << " pairs";
    // Counts are indexed by the error's value, and errors with a count of zero are left out.
    for (PickError error : kPickErrors)
        if (const int n = d.mistakes[static_cast<std::size_t>(error)])
            *os << ", " << n << " " << ErrorCode(error);
}

// The rows of a CSV file as a spreadsheet reads them: quoted fields may hold commas, quotes
// and line breaks. `bom` tells whether the file began with the UTF-8 byte-order mark.
inline std::vector<QStringList> ReadCsv(const QString& path, bool* bom = nullptr) {
    QFile file(path);
    // Not fatal, since ASSERT cannot be used in a function that returns a value. After a failed
    // open the bytes are empty and so are the rows.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray bytes = file.readAll();
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (bom != nullptr)
        *bom = marked;
    const QString text = QString::fromUtf8(marked ? bytes.mid(3) : bytes);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Must be tested before the closing quote: inside quotes, a doubled quote stands for
            // one. The field "a,""b""" thus gives a,"b", its last quote closing it.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR followed by LF ends a row. Either one alone outside quotes falls through to
            // the last branch and stays in the field.
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Keeps a last row that has no line break: "a," gives a and an empty field. After a final CR
    // LF both are empty, so no blank row is added.
    if (!field.isEmpty() || !row.isEmpty())
        rows.push_back(row << field);
    return rows;
}
