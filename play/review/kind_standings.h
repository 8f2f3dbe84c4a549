// Where each kind of expression stands (play/review/kind_standing.h), worked out from the
// record's reads by kind.
#pragma once

#include <QDate>
#include <QSqlDatabase>

#include "play/review/kind_standing.h"

struct KindHistories;
struct ReviewGames;

// From the record's reads by kind as of `today`, a calendar day of the player's clock.
KindStandings StandingsFrom(const KindHistories& histories, const ReviewGames& reviews,
                            const QDate& today);
// The same read from an open record; an invalid connection gives no figures.
KindStandings ReadKindStandings(const QSqlDatabase& db, const QDate& today);
