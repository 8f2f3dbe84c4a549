// The message of a printing that failed: what the window could not print and why, then the
// file it could not write, if any, on lines of its own that never break inside its name.
#pragma once

class QString;
class QWidget;
struct PrintOutcome;

// Opens the warning over `owner` with `text`, then the outcome's file, and returns once the
// player has closed it.
void ShowPrintFailure(QWidget& owner, const QString& title, const QString& text,
                      const PrintOutcome& failed);
