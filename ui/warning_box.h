// The game's warning: a modal message box with an exclamation icon and OK, in the
// system's usual size of the game's face, as the stuck and cleared messages show.
#pragma once

class QString;
class QWidget;

// Opens the box over `owner` and returns once the player has closed it. The clock goes on
// ticking meanwhile: exec() runs the same event loop.
void ShowWarning(QWidget& owner, const QString& title, const QString& text);
