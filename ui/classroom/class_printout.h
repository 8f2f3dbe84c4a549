// What the class window shows laid out as a document to print: the folders and the day, a
// row per pupil with the kinds' cells coloured as in the window, the class's most-missed
// expressions and errors, the race on the board shown, and the files left out.
#pragma once

#include <QDate>

#include "play/classroom/class_table_texts.h"

class QTextDocument;

// Every text from the folders (pupils' names, file names) goes in escaped and with its
// controls made visible: the names are the pupils' own choosing.
void LayOutClassPrintout(QTextDocument& document, const ClassReading& reading, const QDate& day);
