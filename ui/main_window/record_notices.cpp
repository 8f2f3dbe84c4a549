/*
 * Connects the session's signals about records and reviews to warnings over the owner window, and
 * passes the class note to the companion windows.
 */
#include "ui/main_window/record_notices.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include "play/session/game_session.h"
#include "ui/look/warning_box.h"
#include "ui/main_window/companion_windows.h"

// `owner` is the context of each connection, so they end with it or with the session. `companions`
// is only captured by reference and must still exist whenever ClassNoteChanged is emitted.
void FollowRecordNotices(QWidget& owner, GameSession& session, CompanionWindows& companions) {
    QObject::connect(&session, &GameSession::RecordDamaged, &owner,
                     [&owner] { ShowRecordDamaged(owner); });
    QObject::connect(&session, &GameSession::RecordNotKept, &owner,
                     [&owner](const QString& reason) { ShowRecordNotKept(owner, reason); });
    QObject::connect(&session, &GameSession::ClassNoteChanged, &owner,
                     [&companions](const QString& note) { companions.SetClassNote(note); });
    QObject::connect(
        &session, &GameSession::ClassNamePlanted, &owner, [&owner](const QString& reason) {
            ShowWarning(owner, QCoreApplication::translate("ClassReach", "クラスの記録"), reason);
        });
    QObject::connect(&session, &GameSession::NothingToReview, &owner,
                     [&owner] { ShowNothingToReview(owner); });
    QObject::connect(&session, &GameSession::ReviewNotRead, &owner,
                     [&owner](const QString& reason) { ShowReviewNotRead(owner, reason); });
    // The signal reports only changes made after connecting, so the note as it stands now is
    // handed over once here.
    companions.SetClassNote(session.ClassNote());
}
