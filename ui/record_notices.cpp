/*
 * Ties the session's signals to messages over the main window and to the class note of the
 * companion windows. The owner is the context of each connection, so Qt drops them when either it
 * or the session is destroyed.
 */
#include "ui/record_notices.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include "play/game_session.h"
#include "ui/companion_windows.h"
#include "ui/warning_box.h"

void FollowRecordNotices(QWidget& owner, GameSession& session, CompanionWindows& companions) {
    QObject::connect(&session, &GameSession::RecordDamaged, &owner,
                     [&owner] { ShowRecordDamaged(owner); });
    QObject::connect(&session, &GameSession::RecordNotKept, &owner,
                     [&owner](const QString& reason) { ShowRecordNotKept(owner, reason); });
    // The lambda keeps a reference, so `companions` must live until the session or the owner is
    // gone.
    QObject::connect(&session, &GameSession::ClassNoteChanged, &owner,
                     [&companions](const QString& note) { companions.SetClassNote(note); });
    QObject::connect(
        &session, &GameSession::ClassFileRefused, &owner, [&owner](const QString& reason) {
            ShowWarning(owner, QCoreApplication::translate("ClassReach", "クラスの記録"), reason);
        });
    QObject::connect(&session, &GameSession::NothingToReview, &owner,
                     [&owner] { ShowNothingToReview(owner); });
    QObject::connect(&session, &GameSession::ReviewNotRead, &owner,
                     [&owner](const QString& reason) { ShowReviewNotRead(owner, reason); });
    // The signal tells only of later changes; the note the session already has is passed on here.
    companions.SetClassNote(session.ClassNote());
}
