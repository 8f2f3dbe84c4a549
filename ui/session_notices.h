// The session's notices that do not stop the game, each shown over the main window as the
// session tells it: 復習 with nothing due or an unreadable record, a record not kept.
#pragma once

class GameSession;
class QWidget;

void ShowSessionNotices(QWidget& owner, GameSession& session);
