/*
 * Builds the assignment a teacher gives to classes, puts it into the class folders or takes it out
 * again, and words the outcomes in the user's language. One Assignment is made first and then
 * handed to SetAssignmentIn with the list of folders, so the same id and, for a class review, the
 * same seed go to each. PutAssignment and WithdrawAssignment do the file work, and their outcome
 * becomes a sentence, or an empty string on success. The other way round, AssignmentLookText puts
 * a look at a folder into words. No state is kept between calls.
 */
#include "play/classroom/class_assignments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

#include "classroom/assignment/assignment_writing.h"
#include "play/classroom/class_table_texts.h"
#include "play/classroom/visible_text.h"
#include "texts/game_words.h"

namespace {

// Looks up a literal that QT_TRANSLATE_NOOP has marked for lupdate, which cannot collect a string
// from the variable passed here. The context must be the same in both places, or the lookup finds
// nothing and the Japanese source is shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("ClassAssignment", text);
}

// For sentences, not for opening files: cleanPath resolves doubled separators and ".." by text
// alone, and VisibleText has then gone over the result.
QString Native(const QString& path) {
    return VisibleText(QDir::toNativeSeparators(QDir::cleanPath(path)));
}

// An empty result means success, and both callers test for that, so a failure must return some
// text. Several arguments go into one arg call, which fills the places in a single pass: a folder
// named "%2" is not itself taken for a place.
QString WritingText(const AssignmentWriting& w, const QString& folder) {
    const QString teacher = Native(AssignmentFolder(folder));
    using O = AssignmentWriting::Outcome;
    switch (w.outcome) {
        case O::Done:
            return QString();
        // The group is read from the class folder on disk, and general words replace it when the
        // system gives no name. Mode 2775 lets that group write, keeps others from writing and
        // hands the group on to new files, which fits the conditions named under FolderNotTeachers
        // below.
        case O::NoFolder: {
            const QString group = QFileInfo(folder).group();
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "%1 には課題を出せません。課題のフォルダー %2 がありません。"
                          "管理者に作ってもらってください："
                          "install -d -m 2775 -o root -g %3 %2"))
                .arg(Native(folder), teacher,
                     group.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ClassAssignment", "先生のグループ"))
                                     : VisibleText(group));
        }
        case O::NotAllowed:
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "%1 には課題を出せません。課題のフォルダー %2 に書き込めません。"
                          "クラスのフォルダーのグループに入っているか確かめてください。"))
                .arg(Native(folder), teacher);
        case O::Full:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment",
                                        "%1 には課題を出せません。ディスクがいっぱいです。"))
                .arg(Native(folder));
        // Leaves the switch for the general sentence with the system's words for the error number.
        // Without a default case the compiler can warn when a new outcome is not handled.
        case O::Failed:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("ClassAssignment", "%1 には課題を出せません（%2）。"))
        .arg(Native(folder), QString::fromLocal8Bit(std::strerror(w.error)));
}

// Falls back from the name to the number, then to nothing. The test is for the presence of an
// owner, not its value, so an unnamed owner 0 is shown as "0".
QString OwnerOf(const AssignmentLook& look) {
    if (!look.ownerName.isEmpty())
        return VisibleText(look.ownerName);
    return look.owner ? QString::number(*look.owner) : QString();
}

// Needs a look whose fault is set, as it is read without a test; AssignmentLookText calls it for
// the Refused state alone. The owner named is the folder's for FolderNotTeachers and the file's in
// the other sentences that give one.
QString FaultText(const AssignmentLook& look, const QString& folder) {
    const QString file = Native(AssignmentPath(folder));
    const QString owner = OwnerOf(look);
    switch (*look.fault) {
        case AssignmentFault::FolderNotTeachers:
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "課題のフォルダー %1 は、クラスのフォルダーのグループのものではないか、"
                          "だれでも書き込めるので、生徒のゲームは課題を使いません（%2 のフォルダー"
                          "です）。"))
                .arg(Native(AssignmentFolder(folder)), owner);
        case AssignmentFault::NotAFile:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment",
                                        "%1 はふつうのファイルではないので、生徒のゲームは課題を"
                                        "使いません。"))
                .arg(file);
        case AssignmentFault::Foreign:
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "%1 は %2 が作ったファイルで、先生のものではないので、生徒の"
                          "ゲームは課題を使いません。"))
                .arg(file, owner);
        case AssignmentFault::OpenToOthers:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment",
                                        "%1 はだれでも書き換えられるので、生徒のゲームは課題を"
                                        "使いません（%2 のファイルです）。"))
                .arg(file, owner);
        case AssignmentFault::TooLarge:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment",
                                        "%1 は大きすぎるので、生徒のゲームは課題を読みません（%2 の"
                                        "ファイルです）。"))
                .arg(file, owner);
        case AssignmentFault::Damaged:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment",
                                        "%1 は壊れているので、生徒のゲームは課題を使いません（%2 の"
                                        "ファイルです）。"))
                .arg(file, owner);
        case AssignmentFault::Newer:
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "%1 はこのゲームより新しい版の課題なので、生徒のゲームは使い"
                          "ません（%2 のファイルです）。"))
                .arg(file, owner);
        case AssignmentFault::Unreadable:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("ClassAssignment", "%1 を読めないので、課題を使いません。"))
        .arg(file);
}

// Takes a new id on each call, so an assignment meant for several folders is made once and passed
// on, not made again for each. An invalid `until` stands for no end: the summary then leaves it
// out.
Assignment Made(const DealChoices& choices, const QDateTime& until) {
    Assignment a;
    a.id = NewAssignmentId();
    a.choices = choices;
    a.until = until;
    return a;
}

}  // namespace

// Leaves seed and kinds at their defaults, and stores the number as given, without a range check.
Assignment NumberedAssignment(const DealChoices& choices, Int32 number, const QDateTime& until) {
    Assignment a = Made(choices, until);
    a.board = Assignment::Board::Numbered;
    a.number = number;
    return a;
}

Assignment ClassReviewAssignment(const DealChoices& choices, const std::vector<DueKind>& kinds,
                                 const QDateTime& until) {
    Assignment a = Made(choices, until);
    a.board = Assignment::Board::ClassReview;
    // Drawn once, when the assignment is made, and carried in it. A second call with the same
    // choices draws afresh.
    a.seed = QRandomGenerator::system()->generate64();
    a.kinds = kinds;
    return a;
}

// A folder that fails does not stop the rest. With three folders and a full disk at the second,
// the third is still written and the list holds one sentence, naming the second; an empty list
// means that all succeeded.
QStringList SetAssignmentIn(const QStringList& folders, const Assignment& assignment,
                            FileCalls* calls) {
    ChosenFileCalls chosen(calls);
    QStringList failed;
    for (const QString& folder : folders)
        if (const QString why = WritingText(PutAssignment(*chosen, folder, assignment), folder);
            !why.isEmpty())
            failed << why;
    return failed;
}

// Goes on past a failing folder as SetAssignmentIn does, with the sentences in the order of the
// folders.
QStringList WithdrawAssignmentFrom(const QStringList& folders, FileCalls* calls) {
    ChosenFileCalls chosen(calls);
    QStringList failed;
    for (const QString& folder : folders)
        if (const QString why = WritingText(WithdrawAssignment(*chosen, folder), folder);
            !why.isEmpty())
            failed << why;
    return failed;
}

// A numbered board 12, clearable only and without an end, gives four parts: level, form, "盤面番号 12"
// and "解ける盤面だけ", joined by "・". The separator goes through Tr as well, so a translation can change
// it.
QString AssignmentSummary(const Assignment& a) {
    QStringList parts{LevelText(a.choices.level), FormText(a.choices.form)};
    if (a.board == Assignment::Board::Numbered)
        parts << Tr(QT_TRANSLATE_NOOP("ClassAssignment", "盤面番号 %1")).arg(a.number);
    else
        parts << Tr(QT_TRANSLATE_NOOP("ClassAssignment", "クラスの復習の盤面（%1）"))
                     .arg(ClassReviewKindsText(a.kinds));
    if (a.choices.clearableOnly)
        parts << Tr(QT_TRANSLATE_NOOP("ClassAssignment", "解ける盤面だけ"));
    if (a.until.isValid())
        parts << Tr(QT_TRANSLATE_NOOP("ClassAssignment", "%1 まで")).arg(ClassTimeText(a.until));
    return parts.join(Tr(QT_TRANSLATE_NOOP("ClassAssignment", "・")));
}

// A Refused look must carry a fault and a Found one an assignment, since both are read unchecked.
QString AssignmentLookText(const AssignmentLook& look, const QString& folder,
                           const QDateTime& now) {
    switch (look.state) {
        case AssignmentLook::State::None:
            return Tr(QT_TRANSLATE_NOOP("ClassAssignment", "課題は出ていません。"));
        case AssignmentLook::State::Unreachable:
            return Tr(QT_TRANSLATE_NOOP(
                          "ClassAssignment",
                          "クラスのフォルダー %1 に届かないので、課題がわかりません。"))
                .arg(Native(folder));
        case AssignmentLook::State::Refused:
            return FaultText(look, folder);
        case AssignmentLook::State::Found:
            break;
    }
    // A look stays Found after the assignment's end, so the clock is asked here, with the same
    // InForceAt test by which AssignmentWatch decides what to offer. An end at 10:00 seen at 10:05
    // gives the expired sentence, still with the full summary.
    if (!look.assignment->InForceAt(now))
        return Tr(QT_TRANSLATE_NOOP("ClassAssignment", "課題の期限が過ぎました：%1"))
            .arg(AssignmentSummary(*look.assignment));
    return Tr(QT_TRANSLATE_NOOP("ClassAssignment", "課題：%1"))
        .arg(AssignmentSummary(*look.assignment));
}

// Two kinds, the first with an error, read as "kind（error）、kind". No kinds give an empty string,
// which leaves the brackets in AssignmentSummary empty.
QString ClassReviewKindsText(const std::vector<DueKind>& kinds) {
    QStringList parts;
    for (const DueKind& k : kinds)
        parts << (k.error ? Tr(QT_TRANSLATE_NOOP("ClassAssignment", "%1（%2）"))
                                .arg(KindText(k.kind), ErrorText(*k.error))
                          : KindText(k.kind));
    return parts.join(Tr(QT_TRANSLATE_NOOP("ClassAssignment", "、")));
}
