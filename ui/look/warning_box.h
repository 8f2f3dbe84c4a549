// The game's message boxes: the modal warning with an exclamation icon and OK that the
// stuck and cleared messages show, the same for news, and the notices of the record that do
// not stop the game.
#pragma once

class QMessageBox;
class QString;
class QWidget;

// Opens the box over `owner` and returns once the player has closed it. The clock goes on
// ticking meanwhile: exec() runs the same event loop.
void ShowWarning(QWidget& owner, const QString& title, const QString& text);
// The same with the icon of a notice, for news that is no fault.
void ShowInformation(QWidget& owner, const QString& title, const QString& text);

// Tells the player, without stopping the game, that the record's file was damaged and a new
// one has been started.
void ShowRecordDamaged(QWidget& owner);

// Tells the player, without stopping the game, that the record cannot be kept, and why.
void ShowRecordNotKept(QWidget& owner, const QString& reason);

// Tells the player, without stopping the game, that 復習 dealt nothing: nothing is due, or
// the record that says what is due cannot be read, and why.
void ShowNothingToReview(QWidget& owner);
void ShowReviewNotRead(QWidget& owner, const QString& reason);

// Tells the player, without stopping the game or taking the keyboard from it, that the
// teacher has set an assignment and where to start it.
void ShowAssignmentArrived(QWidget& owner);

// Widens a message box, before it is shown, so that a desktop's title bar holds its whole
// title: the box's own size follows only its text, and a short text under a longer title
// left the title cut.
void FitTitle(QMessageBox& box);
