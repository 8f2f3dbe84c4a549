// Where the export dialogs of one run of the game open: in the folder the player chose last,
// else in their documents folder, else in their home, never in the program's working folder.
#pragma once

#include <QString>

// The player's documents folder when it exists, else their home folder.
QString DocumentsOrHome();

class ExportFolder {
  public:
    // The folder a dialog opens in: the last one chosen while it still exists.
    QString Start() const;
    // Notes the folder of the file the player chose, for the next dialog of this run.
    void Remember(const QString& chosenFile);

  private:
    QString chosen_;
};
