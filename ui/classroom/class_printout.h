// The class's table laid out as a document to print: the folder and the day, a row per
// pupil with the kinds' cells coloured as in the window, and the files skipped.
#pragma once

#include <QDate>
#include <QString>

#include "play/classroom/class_table_texts.h"

class QTextDocument;

// Every text from the folder (pupils' names, file names) goes in escaped: the names are
// the pupils' own choosing.
void LayOutClassTable(QTextDocument& document, const ClassReading& reading, const QString& folder,
                      const QDate& day);
