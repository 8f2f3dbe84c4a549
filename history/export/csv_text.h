// Fields, rows and files of CSV as the exports write them for a spreadsheet: a field quoted
// where it must be, and one that a spreadsheet would read as a formula made plain text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether a spreadsheet would take `value` for a formula: it begins with =, +, -, @, a tab
// or a carriage return, and is not a number or an expression as the game writes them.
bool ReadAsFormula(const QString& value);

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break; a field
// read as a formula gets a leading apostrophe and is quoted, so that every spreadsheet shows
// it as text and none runs it.
QString CsvField(const QString& value);
// A row of fields, each as CsvField writes it, ended by CR LF.
QString CsvLine(const QStringList& fields);
// A file's text as its bytes: UTF-8 after a byte-order mark.
QByteArray CsvBytes(const QString& text);
