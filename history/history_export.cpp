#include "history/history_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include "core/names.h"
#include "history/history_database.h"
#include "history/history_rows.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("HistoryExport", text);
}

QString EndingWords(GameEnding ending) {
    switch (ending) {
        case GameEnding::Cleared:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "クリア"));
        case GameEnding::Stuck:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "行き詰まり"));
        case GameEnding::NewDeal:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "新しい盤面で中断"));
        case GameEnding::Closed:
            return Tr(QT_TRANSLATE_NOOP("HistoryExport", "終了で中断"));
    }
    return QString();
}

QString ReasonWords(MistakeReason reason) {
    return reason == MistakeReason::Tags ? Tr(QT_TRANSLATE_NOOP("HistoryExport", "組ではない"))
                                         : Tr(QT_TRANSLATE_NOOP("HistoryExport", "並んでいない"));
}

QString LevelWords(int level) {
    if (level < 1 || level > 4)
        return QString::number(level);
    return QString::fromStdU16String(LevelName(static_cast<Int16>(level)));
}

QString FormWords(int form) {
    if (form < 0 || form > 4)
        return QString::number(form);
    return QString::fromStdU16String(FormName(static_cast<Int16>(form)));
}

QString YesNo(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString Line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// The mark lets spreadsheets that assume the local code page read the file as UTF-8.
bool WriteCsv(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    file.write(text.toUtf8());
    return file.commit();
}

}  // namespace

QString SuggestedExportName(const QDate& day) {
    return QStringLiteral("moji-record-%1.csv").arg(day.toString(Qt::ISODate));
}

QString MistakesPathFor(const QString& gamesPath) {
    const QFileInfo info(gamesPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-mistakes.csv"));
}

QString CsvField(const QString& value) {
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool ExportRecord(HistoryDatabase& db, const QString& gamesPath, const QString& mistakesPath) {
    QHash<QString, int> numbers;
    QString games = Line({Tr(QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "開始日時")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "レベル")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "式の形")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "盤面番号")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "解ける盤面だけ")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "秒数")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "終わり方")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "サーチ")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "間違いを知らせる")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "１つ前")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "再開")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "手数")),
                          Tr(QT_TRANSLATE_NOOP("HistoryExport", "順位に入った"))});
    for (const GameRow& g : db.Games()) {
        const int number = static_cast<int>(numbers.size()) + 1;
        numbers.insert(g.game, number);
        games += Line({QString::number(number),
                       g.startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       LevelWords(g.level), FormWords(g.form), QString::number(g.boardNumber),
                       YesNo(g.clearableOnly), QString::number(g.seconds), EndingWords(g.ending),
                       YesNo(g.searchUsed), YesNo(g.feedbackOn), QString::number(g.undos),
                       QString::number(g.restarts), QString::number(g.moves), YesNo(g.ranked)});
    }
    QString mistakes = Line({Tr(QT_TRANSLATE_NOOP("HistoryExport", "ゲーム番号")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "手")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "１つ目")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "１つ目の答え")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "２つ目")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "２つ目の答え")),
                             Tr(QT_TRANSLATE_NOOP("HistoryExport", "理由"))});
    for (const MistakeRow& m : db.Mistakes()) {
        // Mistakes of a game whose own row was never written (the program was killed) keep
        // an empty game number.
        const int number = numbers.value(m.game, 0);
        mistakes +=
            Line({number > 0 ? QString::number(number) : QString(), QString::number(m.move),
                  m.firstText, m.firstAnswer, m.secondText, m.secondAnswer, ReasonWords(m.reason)});
    }
    return WriteCsv(gamesPath, games) && WriteCsv(mistakesPath, mistakes);
}
