// The class window's tables filled from a reading: the pupils' figures with a cell per kind
// coloured from red to green by the share of right picks, the files skipped, the missed
// expressions, the errors over the class and the race.
#pragma once

#include <QColor>
#include <QStringList>

#include "play/classroom/class_table_texts.h"

class QTableWidget;
class QWidget;

// A table of the window's look with `headings`, read only, chosen by the row.
QTableWidget* MakeClassTable(const char* name, const QStringList& headings, QWidget* parent);

// Red for no right pick, through yellow, to green for all of them right.
QColor ShareColour(double right);

void ShowPupils(QTableWidget& table, const std::vector<PupilFigures>& pupils);
void ShowSkipped(QTableWidget& table, const std::vector<SkippedFile>& skipped);
void ShowMissed(QTableWidget& table, const std::vector<WrongExpression>& missed);
void ShowErrors(QTableWidget& table, const std::array<int, kPickErrors.size()>& errors);
void ShowRaceGames(QTableWidget& table, const std::vector<RaceGame>& games);
