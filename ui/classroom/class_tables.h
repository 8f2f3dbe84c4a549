// The class window's tables filled from a reading: the pupils' figures with a cell per kind
// coloured from red to green by the share of right picks, the files left out, the missed
// expressions, the errors over the class and the race. A long name is cut short in its cell,
// the whole of it in the cell's tooltip.
#pragma once

#include <QColor>
#include <QStringList>

#include "play/classroom/class_table_texts.h"

class QTableWidget;
class QWidget;

// A table of the window's look with `headings`, read only, chosen by the row.
QTableWidget* MakeClassTable(const char* name, const QStringList& headings, QWidget* parent);
// Gives the table these headings, as many columns as there are.
void SetClassHeadings(QTableWidget& table, const QStringList& headings);

// Red for no right pick, through yellow, to green for all of them right.
QColor ShareColour(double right);

void ShowPupils(QTableWidget& table, const ClassReading& reading);
void ShowSkipped(QTableWidget& table, const ClassReading& reading);
void ShowMissed(QTableWidget& table, const std::vector<WrongExpression>& missed);
void ShowErrors(QTableWidget& table, const std::array<int, kPickErrors.size()>& errors);
void ShowRaceGames(QTableWidget& table, const ClassReading& reading);
// The games of the assignment in force, as the race's.
void ShowAssignmentGames(QTableWidget& table, const ClassReading& reading);
