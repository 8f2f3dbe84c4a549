/*
 * Turns the learning record into two CSV files, one line per game and one per mistake, tied
 * together by a game number counted afresh at each export. ExportRecord reads both tables first
 * and returns with nothing written if either read failed; only when both texts are complete does
 * it hand them to WriteReplacing in one call. Headings and rows alike pass through Line, which
 * quotes each field with CsvField. Only position ties a column to its heading, so the heading
 * tables and the field lists in ExportRecord must change together.
 */
#include "history/history_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cstddef>

#include "history/history_database.h"
#include "history/history_rows.h"
#include "history/replaced_files.h"
#include "texts/game_words.h"

namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP entries below, or the lookup finds no
// translation and gives the source text back.
QString Tr(const char* text) {
    return QCoreApplication::translate("HistoryExport", text);
}

// The column headings of the two files.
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
};
const char* const kMistakeHeadings[] = {
    QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号"),
    QT_TRANSLATE_NOOP("HistoryExport", "手"),
    QT_TRANSLATE_NOOP("HistoryExport", "１つ目"),
    QT_TRANSLATE_NOOP("HistoryExport", "１つ目の答え"),
    QT_TRANSLATE_NOOP("HistoryExport", "２つ目"),
    QT_TRANSLATE_NOOP("HistoryExport", "２つ目の答え"),
    QT_TRANSLATE_NOOP("HistoryExport", "理由"),
};

QString YesNo(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Fields are quoted before they are joined, so a comma inside a text is not taken for a separator.
QString Line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// The tables hold source texts only; translating here makes the headings follow the language in
// use at the time of the export.
template <std::size_t N>
QString HeadingLine(const char* const (&headings)[N]) {
    QStringList fields;
    for (const char* heading : headings)
        fields << Tr(heading);
    return Line(fields);
}

// The mark lets spreadsheets that assume the local code page read the file as UTF-8.
QByteArray CsvBytes(const QString& text) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace

QString SuggestedExportName(const QDate& day) {
    return QStringLiteral("moji-record-%1.csv").arg(day.toString(Qt::ISODate));
}

// Only the last suffix is dropped: "a.b.csv" gives "a.b-mistakes.csv" in the same folder.
QString MistakesPathFor(const QString& gamesPath) {
    const QFileInfo info(gamesPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-mistakes.csv"));
}

QString CsvField(const QString& value) {
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer ones are added, which must stay single: a"b
    // becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

ExportOutcome ExportRecord(HistoryDatabase& db, const QString& gamesPath,
                           const QString& mistakesPath) {
    ExportOutcome outcome;
    const std::vector<GameRow> gameRows = db.Games();
    // Problem() tells of the latest read only, so it is checked before Mistakes() runs: a good
    // second read would hide a failed first one.
    const std::vector<MistakeRow> mistakeRows =
        db.Problem() ? std::vector<MistakeRow>() : db.Mistakes();
    if (db.Problem()) {
        outcome.readProblem = db.Problem();
        return outcome;
    }
    QHash<QString, int> numbers;
    QString games = HeadingLine(kGameHeadings);
    for (const GameRow& g : gameRows) {
        // Numbers start at 1, which leaves 0 free to mean "no such game" in the lookup for the
        // mistakes.
        const int number = static_cast<int>(numbers.size()) + 1;
        numbers.insert(g.game, number);
        games += Line({QString::number(number),
                       g.startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       LevelText(g.level), FormText(g.form), QString::number(g.boardNumber),
                       YesNo(g.clearableOnly), QString::number(g.seconds), EndingText(g.ending),
                       YesNo(g.searchUsed), YesNo(g.feedbackOn), QString::number(g.undos),
                       QString::number(g.restarts), QString::number(g.moves), YesNo(g.ranked)});
    }
    QString mistakes = HeadingLine(kMistakeHeadings);
    for (const MistakeRow& m : mistakeRows) {
        // Mistakes of a game whose own row was never written (a program of an earlier
        // version was killed) keep an empty game number.
        const int number = numbers.value(m.game, 0);
        mistakes +=
            Line({number > 0 ? QString::number(number) : QString(), QString::number(m.move),
                  m.firstText, m.firstAnswer, m.secondText, m.secondAnswer, ReasonText(m.reason)});
    }
    const std::optional<FilesNotWritten> failed =
        WriteReplacing({{gamesPath, CsvBytes(games)}, {mistakesPath, CsvBytes(mistakes)}});
    if (failed) {
        outcome.failedPath = failed->path;
        outcome.reason = failed->reason;
        // The games file stands first in the list given to WriteReplacing, so a count above zero
        // is taken to include it; swapping the two would make this flag wrong.
        outcome.gamesWritten = failed->inPlace > 0;
    }
    return outcome;
}
