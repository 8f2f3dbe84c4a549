#include "play/classroom/class_table_texts.h"

#include <QCoreApplication>

#include <cmath>

#include "texts/game_words.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ClassTable", text);
}

template <std::size_t N>
QStringList Translated(const char* const (&texts)[N]) {
    QStringList list;
    for (const char* text : texts)
        list << Tr(text);
    return list;
}

QString Number(int n) {
    return QString::number(n);
}

QString YesNo(bool on) {
    return on ? Tr(QT_TRANSLATE_NOOP("ClassTable", "使った")) : QString();
}

}  // namespace

QStringList ClassTableHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "名前"),
        QT_TRANSLATE_NOOP("ClassTable", "ゲーム"),
        QT_TRANSLATE_NOOP("ClassTable", "クリア"),
        QT_TRANSLATE_NOOP("ClassTable", "7日間の分"),
        QT_TRANSLATE_NOOP("ClassTable", "100組あたりの間違い"),
        QT_TRANSLATE_NOOP("ClassTable", "多い誤り"),
        QT_TRANSLATE_NOOP("ClassTable", "苦手な種類"),
        QT_TRANSLATE_NOOP("ClassTable", "最後のゲーム"),
    };
    QStringList list = Translated(headings);
    for (ExpressionKind kind : kExpressionKinds)
        list << KindText(kind);
    return list;
}

QString ShareText(const KindShare& share) {
    if (!share.Tried())
        return QString();
    return QStringLiteral("%1%").arg(static_cast<int>(std::floor(100 * share.Right())));
}

QString ClassTimeText(const QDateTime& at) {
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QStringList ClassTableCells(const PupilFigures& p) {
    const std::optional<double> per100 = p.MistakesPer100Pairs();
    QStringList cells{p.name,
                      Number(p.games),
                      Number(p.cleared),
                      Number(p.minutesLastWeek),
                      per100 ? QString::number(*per100, 'f', 1) : QString(),
                      p.commonestError ? ErrorText(*p.commonestError) : QString(),
                      p.weakestKind ? KindText(*p.weakestKind) : QString(),
                      ClassTimeText(p.lastGameAt)};
    for (const KindShare& share : p.kinds)
        cells << ShareText(share);
    return cells;
}

QStringList RaceHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "名前"),   QT_TRANSLATE_NOOP("ClassTable", "終わり方"),
        QT_TRANSLATE_NOOP("ClassTable", "秒数"),   QT_TRANSLATE_NOOP("ClassTable", "間違い"),
        QT_TRANSLATE_NOOP("ClassTable", "１つ前"), QT_TRANSLATE_NOOP("ClassTable", "サーチ"),
        QT_TRANSLATE_NOOP("ClassTable", "開始"),
    };
    return Translated(headings);
}

QStringList RaceCells(const RaceGame& g) {
    const QString seconds = g.ending == GameEnding::Interrupted ? QString() : Number(g.seconds);
    return {g.name,
            EndingText(g.ending),
            seconds,
            Number(g.mistakes),
            Number(g.undos),
            YesNo(g.searchUsed),
            ClassTimeText(g.startedAt)};
}

QStringList MissedHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "式"),
        QT_TRANSLATE_NOOP("ClassTable", "答え"),
        QT_TRANSLATE_NOOP("ClassTable", "回数"),
    };
    return Translated(headings);
}

QStringList ErrorHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "誤り"),
        QT_TRANSLATE_NOOP("ClassTable", "回数"),
    };
    return Translated(headings);
}

QString PupilFileFaultText(PupilFileFault fault) {
    switch (fault) {
        case PupilFileFault::Damaged:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "壊れています。"));
        case PupilFileFault::NotSqlite:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "記録のファイルではありません。"));
        case PupilFileFault::Link:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "リンクです。"));
        case PupilFileFault::NotAFile:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "ふつうのファイルではありません。"));
        case PupilFileFault::Newer:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "このゲームより新しい版のファイルです。"));
        case PupilFileFault::OtherOwner:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "名前とちがう人のファイルです。"));
        case PupilFileFault::Busy:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "いま書き込まれています。"));
        case PupilFileFault::Unreadable:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "読むことが許されていません。"));
    }
    return QString();
}
