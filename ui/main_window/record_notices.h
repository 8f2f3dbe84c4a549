// What the main window tells of the learning record and of its copy in the class folder:
// a damaged record moved aside, a record that cannot be kept, 復習 with nothing due or an
// unreadable record, a class file never written, and the class folder's line in the
// statistics window.
#pragma once

class CompanionWindows;
class GameSession;
class QWidget;

// Messages over `owner`, for as long as the session lives.
void FollowRecordNotices(QWidget& owner, GameSession& session, CompanionWindows& companions);
