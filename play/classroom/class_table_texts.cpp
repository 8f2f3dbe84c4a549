/*
 * Turns the values of a class reading into translated headings and rows of cells. Each headings
 * function has a cells function beside it, and the two must be changed together, since only
 * position ties a cell to its heading. The class is the one optional column: HeadingsWithClass and
 * WithClass both insert it at index 1, after the rest of the row is built. Names and texts from
 * the reading pass through VisibleText, and a value that is not known becomes an empty cell.
 */
#include "play/classroom/class_table_texts.h"

#include <QCoreApplication>

#include "play/classroom/visible_text.h"
#include "texts/game_words.h"

namespace {

QString Tr(const char* text) {
    // The context must be the one given to QT_TRANSLATE_NOOP, which only marks a text for
    // extraction. The lookup happens here at each call, so the tables of literals can be static.
    return QCoreApplication::translate("ClassTable", text);
}

// Taking the array by reference lets N follow the table's length, so a heading can be added
// without a count to keep.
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

QString ClassHeading() {
    return Tr(QT_TRANSLATE_NOOP("ClassTable", "クラス"));
}

// The first cell, then the class's where the reading has several, then the rest.
QStringList WithClass(QStringList cells, const ClassReading& reading, int folder) {
    // The index is checked before it is used, so a row whose folder is not in the reading gets no
    // class cell. Inserting at 1 needs the first cell to be there already.
    if (ShowsClass(reading) && folder >= 0 && folder < static_cast<int>(reading.folders.size()))
        cells.insert(1, VisibleText(reading.folders[static_cast<std::size_t>(folder)].name));
    return cells;
}

// The class's own names of the kinds: shorter than the record's in English, so that a
// column per kind fits the window; in Japanese the same.
QString ClassKindText(ExpressionKind kind) {
    // With no default case, a compiler that warns about unhandled enumerators points here when a
    // kind is added. A value outside the enum ends in an empty text.
    switch (kind) {
        case ExpressionKind::Like:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "同類項"));
        case ExpressionKind::LikeNeg:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "同類項（負の数）"));
        case ExpressionKind::Const:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "定数項つき"));
        case ExpressionKind::ConstNeg:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "定数項つき（負の数）"));
        case ExpressionKind::Times:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "かけ算"));
        case ExpressionKind::TimesNeg:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "かけ算（負の数）"));
        case ExpressionKind::Divide:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "わり算"));
        case ExpressionKind::DivideNeg:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "わり算（負の数）"));
    }
    return QString();
}

QStringList HeadingsWithClass(QStringList headings, bool withClass) {
    if (withClass)
        headings.insert(1, ClassHeading());
    return headings;
}

}  // namespace

bool ShowsClass(const ClassReading& reading) {
    return reading.folders.size() > 1;
}

int FirstKindColumn(bool withClass) {
    // Counted from zero: the eight fixed headings take 0 to 7, so the kinds start at 8, or at 9
    // once the class is inserted. A heading added before the kinds moves both numbers.
    return withClass ? 9 : 8;
}

QStringList ClassTableHeadings(bool withClass) {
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
    QStringList list = HeadingsWithClass(Translated(headings), withClass);
    // These headings follow kExpressionKinds, so PupilFigures::kinds has to hold its shares in the
    // same order.
    for (ExpressionKind kind : kExpressionKinds)
        list << ClassKindText(kind);
    return list;
}

QString ShareText(const KindShare& share) {
    // An empty cell keeps a kind never tried apart from a tried one at 0%.
    if (!share.Tried())
        return QString();
    return QStringLiteral("%1%").arg(share.RightPercent());
}

QString ClassTimeText(const QDateTime& at) {
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QStringList ClassTableCells(const PupilFigures& p, const ClassReading& reading) {
    // Without a rate the cell stays empty. Otherwise it has one decimal and a point in every
    // locale: 4 gives "4.0".
    const std::optional<double> per100 = p.MistakesPer100Pairs();
    QStringList cells{VisibleText(p.login),
                      Number(p.games),
                      Number(p.cleared),
                      Number(p.minutesLastWeek),
                      per100 ? QString::number(*per100, 'f', 1) : QString(),
                      p.commonestError ? ErrorText(*p.commonestError) : QString(),
                      p.weakestKind ? ClassKindText(*p.weakestKind) : QString(),
                      ClassTimeText(p.lastGameAt)};
    // The shares are added before WithClass inserts the class, which moves them one to the right,
    // as FirstKindColumn counts on.
    for (const KindShare& share : p.kinds)
        cells << ShareText(share);
    return WithClass(cells, reading, p.folder);
}

QStringList RaceHeadings(bool withClass) {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "名前"),   QT_TRANSLATE_NOOP("ClassTable", "終わり方"),
        QT_TRANSLATE_NOOP("ClassTable", "秒数"),   QT_TRANSLATE_NOOP("ClassTable", "間違い"),
        QT_TRANSLATE_NOOP("ClassTable", "１つ前"), QT_TRANSLATE_NOOP("ClassTable", "サーチ"),
        QT_TRANSLATE_NOOP("ClassTable", "開始"),
    };
    return HeadingsWithClass(Translated(headings), withClass);
}

QStringList RaceCells(const RaceGame& g, const ClassReading& reading) {
    // An interrupted game gets an empty cell, so that its seconds are not taken for a finishing
    // time.
    const QString seconds = g.ending == GameEnding::Interrupted ? QString() : Number(g.seconds);
    return WithClass({VisibleText(g.login), EndingText(g.ending), seconds, Number(g.mistakes),
                      Number(g.undos), YesNo(g.searchUsed), ClassTimeText(g.startedAt)},
                     reading, g.folder);
}

QStringList SkippedHeadings(bool withClass) {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "ファイル"),
        QT_TRANSLATE_NOOP("ClassTable", "理由"),
    };
    return HeadingsWithClass(Translated(headings), withClass);
}

QStringList SkippedCells(const SkippedFile& s, const ClassReading& reading) {
    // The owner's login is made visible here because PupilFileFaultText inserts it as given.
    return WithClass({VisibleText(s.file), PupilFileFaultText(s.fault, VisibleText(s.owner))},
                     reading, s.folder);
}

QString SkippedNotShownText(int count) {
    if (count <= 0)
        return QString();
    // The count replaces %n and also picks the plural form in languages that have several.
    return QCoreApplication::translate("ClassTable", "…ほかに %n 個のファイル", nullptr, count);
}

QStringList MissedHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "式"),
        QT_TRANSLATE_NOOP("ClassTable", "答え"),
        QT_TRANSLATE_NOOP("ClassTable", "回数"),
    };
    return Translated(headings);
}

QStringList MissedCells(const WrongExpression& w) {
    return {VisibleText(w.expression), VisibleText(w.answer), Number(w.count)};
}

QStringList ErrorHeadings() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("ClassTable", "誤り"),
        QT_TRANSLATE_NOOP("ClassTable", "回数"),
    };
    return Translated(headings);
}

QStringList ErrorCells(PickError error, const std::array<int, kPickErrors.size()>& errors) {
    // The error's own value is the index, so the enumerators have to run from 0 in step with the
    // array.
    return {ErrorText(error), Number(errors[static_cast<std::size_t>(error)])};
}

// Only OtherOwner and NotAPupils name the owner. Their translations must keep %1, or the login is
// lost from the sentence; with the default empty owner nothing stands in its place.
QString PupilFileFaultText(PupilFileFault fault, const QString& owner) {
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
            return Tr(QT_TRANSLATE_NOOP("ClassTable",
                                        "%1 が作ったファイルで、名前の人のものではありません。"))
                .arg(owner);
        case PupilFileFault::Busy:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "いま書き込まれています。"));
        case PupilFileFault::Unreadable:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "読むことが許されていません。"));
        case PupilFileFault::Layout:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "ゲームが書く記録のつくりではありません。"));
        case PupilFileFault::Values:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "ゲームが書くことのない値があります。"));
        case PupilFileFault::TooLarge:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "大きすぎるので読みません。"));
        case PupilFileFault::TooSlow:
            return Tr(QT_TRANSLATE_NOOP("ClassTable", "読むのに時間がかかりすぎます。"));
        case PupilFileFault::NotAPupils:
            return Tr(QT_TRANSLATE_NOOP("ClassTable",
                                        "%1 が作ったファイルで、生徒の記録ではありません。"))
                .arg(owner);
    }
    return QString();
}
