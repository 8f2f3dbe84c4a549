/*
 * Connects four of the session's signals to messages over the owner; FollowRecordNotices connects
 * the same four, so one session and window given to both would show each message twice.
 */
#include "ui/session_notices.h"

#include <QObject>
#include <QWidget>

#include "play/game_session.h"
#include "ui/warning_box.h"

void ShowSessionNotices(QWidget& owner, GameSession& session) {
    QWidget* w = &owner;
    QObject::connect(&session, &GameSession::NothingToReview, w, [w] { ShowNothingToReview(*w); });
    QObject::connect(&session, &GameSession::ReviewNotRead, w,
                     [w](const QString& reason) { ShowReviewNotRead(*w, reason); });
    QObject::connect(&session, &GameSession::RecordDamaged, w, [w] { ShowRecordDamaged(*w); });
    QObject::connect(&session, &GameSession::RecordNotKept, w,
                     [w](const QString& reason) { ShowRecordNotKept(*w, reason); });
}
