/*
 * Turns the rows of the record into three CSV texts and hands them to WriteReplacing as one set.
 * ReadRecordRows fetches games, mistakes and pairs in that order, and ExportRows builds the texts
 * and pairs them with the paths by position. The games' text has to be built first, because
 * building it fills the table of game numbers that the other two texts look up. A read problem
 * travels inside RecordRows and ends the export before any text is made; a write problem comes
 * back in the outcome.
 */
#include "history/export/history_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cstddef>
#include <iterator>
#include <optional>

#include "history/export/replaced_files.h"
#include "history/record/history_database.h"
#include "history/record/history_rows.h"
#include "texts/game_words.h"

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP at the texts; under another, the lookup
// finds no translation and the Japanese source text comes back.
QString Tr(const char* text) {
    return QCoreApplication::translate("HistoryExport", text);
}

// The column headings of the three files. A code stands beside its name, for a program
// to read whatever the language of the export.
const char* const kGameHeadings[] = {
    QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号"),
    QT_TRANSLATE_NOOP("HistoryExport", "開始日時"),
    QT_TRANSLATE_NOOP("HistoryExport", "レベル"),
    QT_TRANSLATE_NOOP("HistoryExport", "式の形"),
    QT_TRANSLATE_NOOP("HistoryExport", "盤面番号"),
    QT_TRANSLATE_NOOP("HistoryExport", "解ける盤面だけ"),
    QT_TRANSLATE_NOOP("HistoryExport", "秒数"),
    QT_TRANSLATE_NOOP("HistoryExport", "終わり方"),
    QT_TRANSLATE_NOOP("HistoryExport", "サーチ"),
    QT_TRANSLATE_NOOP("HistoryExport", "間違いを知らせる"),
    QT_TRANSLATE_NOOP("HistoryExport", "１つ前"),
    QT_TRANSLATE_NOOP("HistoryExport", "再開"),
    QT_TRANSLATE_NOOP("HistoryExport", "手数"),
    QT_TRANSLATE_NOOP("HistoryExport", "順位に入った"),
    QT_TRANSLATE_NOOP("HistoryExport", "モードのコード"),
    QT_TRANSLATE_NOOP("HistoryExport", "モード"),
};
// The order is that of the fields in MistakesText, and nothing ties the two together, so a column
// added or moved here has to be added or moved there too.
const char* const kMistakeHeadings[] = {
    QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号"),
    QT_TRANSLATE_NOOP("HistoryExport", "手"),
    QT_TRANSLATE_NOOP("HistoryExport", "１つ目"),
    QT_TRANSLATE_NOOP("HistoryExport", "１つ目の答え"),
    QT_TRANSLATE_NOOP("HistoryExport", "２つ目"),
    QT_TRANSLATE_NOOP("HistoryExport", "２つ目の答え"),
    QT_TRANSLATE_NOOP("HistoryExport", "理由"),
    QT_TRANSLATE_NOOP("HistoryExport", "誤りのコード"),
    QT_TRANSLATE_NOOP("HistoryExport", "誤り"),
    QT_TRANSLATE_NOOP("HistoryExport", "式の種類のコード"),
    QT_TRANSLATE_NOOP("HistoryExport", "式の種類"),
    QT_TRANSLATE_NOOP("HistoryExport", "日時"),
};
// In the order of the fields in PairsText, under the same rule.
const char* const kPairHeadings[] = {
    QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号"),
    QT_TRANSLATE_NOOP("HistoryExport", "手"),
    QT_TRANSLATE_NOOP("HistoryExport", "式"),
    QT_TRANSLATE_NOOP("HistoryExport", "答え"),
    QT_TRANSLATE_NOOP("HistoryExport", "式の種類のコード"),
    QT_TRANSLATE_NOOP("HistoryExport", "式の種類"),
    QT_TRANSLATE_NOOP("HistoryExport", "秒数"),
    QT_TRANSLATE_NOOP("HistoryExport", "日時"),
};

QString ModeText(GameMode mode) {
    switch (mode) {
        case GameMode::Normal:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "通常"));
        case GameMode::Review:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "復習"));
    }
    // Reached only by a value outside the enumerators; the field is then left empty.
    return QString();
}

// A row without a kind gives an empty field, which keeps the later columns in their places.
QString KindName(std::optional<ExpressionKind> kind) {
    return kind ? KindText(*kind) : QString();
}

// In the player's time zone; empty for a time not known.
QString TimeText(const QDateTime& at) {
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Digits rather than words, so that these columns read the same in any language of the export.
QString YesNo(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Taking the array by reference lets N be deduced, so a table can grow without a count to keep in
// step.
template <std::size_t N>
QString HeadingLine(const char* const (&headings)[N]) {
    QStringList fields;
    for (const char* heading : headings)
        fields << Tr(heading);
    return CsvLine(fields);
}

}  // namespace

QString SuggestedExportName(const QDate& day) {
    return QStringLiteral("moji-record-%1.csv").arg(day.toString(Qt::ISODate));
}

namespace {

// Only the last suffix is dropped and the folder is kept: "a/my.record.csv" with "-pairs.csv"
// gives "a/my.record-pairs.csv", and a name without a suffix simply gets the ending added.
QString BesideGames(const QString& gamesPath, const char* ending) {
    const QFileInfo info(gamesPath);
    return info.dir().filePath(info.completeBaseName() + QLatin1String(ending));
}

}  // namespace

QString MistakesPathFor(const QString& gamesPath) {
    return BesideGames(gamesPath, "-mistakes.csv");
}

QString PairsPathFor(const QString& gamesPath) {
    return BesideGames(gamesPath, "-pairs.csv");
}

// ExportRows matches texts to paths by this order and takes the first path for the games' file.
QStringList ExportPathsFor(const QString& gamesPath) {
    return {gamesPath, MistakesPathFor(gamesPath), PairsPathFor(gamesPath)};
}

namespace {

// Also fills `numbers`, from the record's own game id to the number shown in the files: 1 for the
// first row, 2 for the next. The number comes from the size of the table, so `numbers` has to come
// in empty and an id should occur once in `rows`.
QString GamesText(const std::vector<GameRow>& rows, QHash<QString, int>& numbers) {
    QString text = HeadingLine(kGameHeadings);
    for (const GameRow& g : rows) {
        const int number = static_cast<int>(numbers.size()) + 1;
        numbers.insert(g.game, number);
        text += CsvLine({QString::number(number), TimeText(g.startedAt), LevelText(g.level),
                         FormText(g.form), QString::number(g.boardNumber), YesNo(g.clearableOnly),
                         QString::number(g.seconds), EndingText(g.ending), YesNo(g.searchUsed),
                         YesNo(g.feedbackOn), QString::number(g.undos), QString::number(g.restarts),
                         QString::number(g.moves), YesNo(g.ranked), ModeCode(g.mode),
                         ModeText(g.mode)});
    }
    return text;
}

// Rows of a game whose own row was never written (a program of an earlier version was
// killed) keep an empty game number.
QString GameNumber(const QHash<QString, int>& numbers, const QString& game) {
    // Numbering starts at 1, so 0 is free to stand for a game that is not in the table.
    const int number = numbers.value(game, 0);
    return number > 0 ? QString::number(number) : QString();
}

// Needs `numbers` as GamesText left it. The expressions are passed as they are, since CsvLine does
// the quoting and decides which fields need an apostrophe.
QString MistakesText(const std::vector<MistakeRow>& rows, const QHash<QString, int>& numbers) {
    QString text = HeadingLine(kMistakeHeadings);
    for (const MistakeRow& m : rows)
        text += CsvLine({GameNumber(numbers, m.game), QString::number(m.move), m.firstText,
                         m.firstAnswer, m.secondText, m.secondAnswer, ReasonText(m.reason),
                         ErrorCodeText(m.error), ErrorText(m.error), KindCodeText(m.kind),
                         KindName(m.kind), TimeText(m.at)});
    return text;
}

QString PairsText(const std::vector<PairRow>& rows, const QHash<QString, int>& numbers) {
    QString text = HeadingLine(kPairHeadings);
    for (const PairRow& p : rows)
        text += CsvLine({GameNumber(numbers, p.game), QString::number(p.move), p.expression,
                         p.answer, KindCodeText(p.kind), KindName(p.kind),
                         QString::number(p.seconds), TimeText(p.at)});
    return text;
}

}  // namespace

// Nothing is read after a read that fails: the record is not written out in part.
RecordRows ReadRecordRows(HistoryDatabase& db) {
    RecordRows rows;
    rows.games = db.Games();
    if (!db.Problem())
        rows.mistakes = db.Mistakes();
    if (!db.Problem())
        rows.pairs = db.Pairs();
    // Asked once more after the last read, so that a failure in the pairs also drops the games and
    // mistakes already read.
    if (db.Problem())
        rows = {{}, {}, {}, db.Problem()};
    return rows;
}

ExportOutcome ExportRecord(HistoryDatabase& db, const QStringList& paths) {
    return ExportRows(ReadRecordRows(db), paths);
}

ExportOutcome ExportRows(const RecordRows& rows, const QStringList& paths) {
    ExportOutcome outcome;
    if (rows.problem) {
        outcome.readProblem = rows.problem;
        return outcome;
    }
    QHash<QString, int> numbers;
    // The elements of a braced list are evaluated from left to right, so GamesText has filled
    // `numbers` before the other two read it. As arguments of a function call they would have no
    // such order.
    const QString texts[] = {GamesText(rows.games, numbers), MistakesText(rows.mistakes, numbers),
                             PairsText(rows.pairs, numbers)};
    std::vector<FileToWrite> files;
    // Stops at the shorter of the two lists: two paths write the games and the mistakes without
    // the pairs, and a fourth path would be ignored.
    for (qsizetype i = 0; i < paths.size() && i < static_cast<qsizetype>(std::size(texts)); ++i)
        files.push_back({paths[i], CsvBytes(texts[i])});
    const std::optional<FilesNotWritten> failed = WriteReplacing(files);
    if (failed) {
        outcome.failedPath = failed->path;
        outcome.reason = failed->reason;
        // The files were handed over in the order of `paths`, so the count of those in place is
        // also a prefix of it. If the third file fails to take its name, inPlace is 2 and the
        // first two paths are listed; a failure before any renaming gives 0 and an empty list.
        outcome.inPlace = paths.mid(0, failed->inPlace);
        // The games' file is first in order, so one file in place is enough to know that it is
        // there.
        outcome.gamesWritten = failed->inPlace > 0;
    }
    return outcome;
}

ExportOutcome ExportRecord(HistoryDatabase& db, const QString& gamesPath,
                           const QString& mistakesPath) {
    return ExportRecord(db, {gamesPath, mistakesPath, PairsPathFor(gamesPath)});
}
