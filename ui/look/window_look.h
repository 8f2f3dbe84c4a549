// The look the record's windows share with the game: white text on the game's dark green,
// headings in yellow, in the Japanese face.
#pragma once

class QLabel;
class QString;
class QWidget;

void GiveRecordLook(QWidget& window);
QLabel* RecordHeading(const QString& text, double pointSize, QWidget* parent);
