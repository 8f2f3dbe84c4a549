/*
 * Turns a failed query into a RecordProblem, and a RecordProblem into the sentence the player
 * reads. ProblemOf sorts errors by SQLite's primary code; for read-only and cannot-open it goes on
 * to Refusal, which asks the filesystem whether the folder or the file refuses writing.
 * RecordProblemText chooses a translated sentence by the fault and fills in the path. It also
 * words faults that ProblemOf does not give, such as NotAFile.
 */
#include "history/record_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <unistd.h>

#include "history/sqlite_codes.h"

namespace {

// Looks the text up at run time. The context must be the one given to QT_TRANSLATE_NOOP below,
// because that macro only marks a text for extraction and returns it untranslated.
QString Tr(const char* text) {
    return QCoreApplication::translate("RecordProblem", text);
}

bool MayWrite(const QString& path) {
    // Also false for a path that does not exist. access judges by the real user id, not the
    // effective one.
    return access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// SQLite says only that it could not open or write; the folder or the file tells why.
RecordProblem Refusal(const QString& path, const QString& detail) {
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is asked first because SQLite creates its journals there: a writable file in a
    // folder closed to writing can still be refused.
    if (!MayWrite(folder))
        return {RecordFault::FolderNotWritable, QDir::toNativeSeparators(folder), detail};
    // A missing file is not blamed: MayWrite would be false for it too, and the player would be
    // sent to a file that is not there.
    if (QFileInfo::exists(path) && !MayWrite(path))
        return {RecordFault::FileNotWritable, QDir::toNativeSeparators(path), detail};
    return {RecordFault::Failed, QDir::toNativeSeparators(path), detail};
}

}  // namespace

RecordProblem ProblemOf(const QSqlError& error, const QString& path) {
    const int code = PrimarySqliteCode(error);
    // Prefers the database's own message; text() joins the driver's and the database's, and serves
    // when the latter is empty.
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // No number came with the error, so there is no SQLite code to sort by.
    if (code < 0)
        return {RecordFault::Failed, QDir::toNativeSeparators(path), detail};
    switch (code) {
        case sqlite_code::kBusy:
        case sqlite_code::kLocked:
            return {RecordFault::Busy, QDir::toNativeSeparators(path), detail};
        case sqlite_code::kFull:
            return {RecordFault::DiskFull, QDir::toNativeSeparators(path), detail};
        case sqlite_code::kReadOnly:
        case sqlite_code::kCantOpen:
            return Refusal(path, detail);
        default:
            return {RecordFault::Failed, QDir::toNativeSeparators(path), detail};
    }
}

QString RecordProblemText(const RecordProblem& problem) {
    // Having no default lets the compiler warn of a RecordFault without a sentence; the return
    // after the switch serves only values outside the enum.
    switch (problem.fault) {
        case RecordFault::None:
            return QString();
        case RecordFault::Busy:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "ほかのゲームが記録を書き込んでいます。"));
        case RecordFault::NotAFile:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "%1 はふつうのファイルではありません。"))
                .arg(problem.path);
        case RecordFault::OtherUsersFile:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "%1 はほかの利用者のファイルです。"))
                .arg(problem.path);
        case RecordFault::FolderNotWritable:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "フォルダー %1 に書き込めません。"))
                .arg(problem.path);
        case RecordFault::FileNotWritable:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "%1 に書き込めません。"))
                .arg(problem.path);
        case RecordFault::NewerProgram:
            return Tr(QT_TRANSLATE_NOOP(
                          "RecordProblem",
                          "%1 はこのゲームより新しい版で作られたので、そのままにしてあります。"))
                .arg(problem.path);
        case RecordFault::DamagedKept:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem",
                                        "%1 は壊れていて、別の名前にすることもできなかったので、"
                                        "そのままにしてあります。"))
                .arg(problem.path);
        case RecordFault::DiskFull:
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "ディスクがいっぱいです。"));
        case RecordFault::HeldElsewhere:
            return Tr(QT_TRANSLATE_NOOP(
                          "RecordProblem",
                          "%1 はファイルサーバーにあり、ほかのプログラムがそこでは安全で"
                          "ないやり方で開いているので、書き込めません。ほかのコンピューターの"
                          "ゲームを閉じてください。"))
                .arg(problem.path);
        case RecordFault::InUseElsewhere:
            return Tr(QT_TRANSLATE_NOOP(
                          "RecordProblem",
                          "%1 はファイルサーバーにあり、ほかのコンピューターのゲームが"
                          "使っているので、このゲームの記録は残せません。ほかの"
                          "コンピューターのゲームを閉じてください。"))
                .arg(problem.path);
        case RecordFault::NotAnswering:
            return Tr(QT_TRANSLATE_NOOP(
                          "RecordProblem",
                          "%1 が応答しません。ファイルサーバーが遅いか、止まっています。"))
                .arg(problem.path);
        case RecordFault::Failed:
            // Both places are filled in one pass. With two chained arg calls, a path that itself
            // contains %2 would have the detail put into it.
            return Tr(QT_TRANSLATE_NOOP("RecordProblem", "%1 を使えません（%2）。"))
                .arg(problem.path, problem.detail);
    }
    return QString();
}
