/*
 * Builds two CSV texts from one class reading, the pupils' table and the race, and hands both to
 * WriteReplacing in a single call. Each text is a heading line followed by a line per pupil or
 * race game, with the cells taken from the class table texts. Texts are matched to paths by
 * position, so the table's path must come first.
 */
#include "play/classroom/class_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <vector>

#include "history/export/csv_text.h"
#include "history/export/replaced_files.h"
#include "play/classroom/class_table_texts.h"

namespace {

QString TableText(const ClassReading& reading) {
    QString text = CsvLine(ClassTableHeadings(ShowsClass(reading)));
    for (const PupilFigures& p : reading.pupils)
        text += CsvLine(ClassTableCells(p, reading));
    return text;
}

// The board's number leads each row, so that races on several boards can be put together.
QString RaceText(const ClassReading& reading) {
    const QString board = QCoreApplication::translate("ClassTable", "盤面番号");
    // The class is inserted before the board goes in front, so the columns run board, name, class.
    QString text = CsvLine(QStringList{board} + RaceHeadings(ShowsClass(reading)));
    for (const RaceGame& g : reading.race.games)
        text += CsvLine(QStringList{QString::number(reading.race.board)} + RaceCells(g, reading));
    return text;
}

}  // namespace

QString SuggestedClassExportName(const QDate& day) {
    return QStringLiteral("moji-class-%1.csv").arg(day.toString(Qt::ISODate));
}

QStringList ClassExportPathsFor(const QString& tablePath) {
    const QFileInfo info(tablePath);
    // completeBaseName drops the last suffix alone: "a.b.csv" gives "a.b-race.csv".
    return {tablePath, info.dir().filePath(info.completeBaseName() + QStringLiteral("-race.csv"))};
}

ClassExportOutcome ExportClass(const ClassReading& reading, const QStringList& paths) {
    const QString texts[] = {TableText(reading), RaceText(reading)};
    std::vector<FileToWrite> files;
    // A third path has no text and is ignored.
    for (qsizetype i = 0; i < paths.size() && i < 2; ++i)
        files.push_back({paths[i], CsvBytes(texts[i])});
    ClassExportOutcome outcome;
    if (const std::optional<FilesNotWritten> failed = WriteReplacing(files)) {
        outcome.failedPath = failed->path;
        outcome.reason = failed->reason;
        outcome.inPlace = paths.mid(0, failed->inPlace);
    }
    return outcome;
}
