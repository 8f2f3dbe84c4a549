// What the game lends the statistics window, whose plugin links none of the game's code:
// the game's face and the record's look, the names of the game's things in the player's
// language, and the export flow every window that exports shares.
#pragma once

#include <QFont>
#include <QString>

#include <functional>

#include "core/algebra/expression_kind.h"
#include "core/algebra/pick_error.h"

class LearningRecord;
class QLabel;
class QWidget;

class RecordWindowKit {
  public:
    virtual ~RecordWindowKit() = default;

    // The game's face at a point size, as every window has it.
    virtual QFont Face(double pointSize) const = 0;
    // White text on the game's dark green; a heading in yellow, in the face at `pointSize`.
    virtual void GiveLook(QWidget& window) const = 0;
    virtual QLabel* Heading(const QString& text, double pointSize, QWidget* parent) const = 0;

    // Levels, forms, errors of a pick and kinds of expression in the player's language.
    virtual QString LevelName(int level) const = 0;
    virtual QString FormName(int form) const = 0;
    virtual QString ErrorName(PickError error) const = 0;
    virtual QString KindName(ExpressionKind kind) const = 0;
    // "0:01:05" for 65 seconds, a half to the even second.
    virtual QString Time(double seconds) const = 0;

    // Writes `record` out with its messages over `window`; `chooser` in place of the file
    // dialog unless it is empty.
    virtual void Export(QWidget& window, LearningRecord& record,
                        const std::function<QString(const QString& suggested)>& chooser) const = 0;
};
