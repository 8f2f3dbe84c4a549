// A ranking a whole class shares (named by --ranking or the school's settings): only its
// owner, the teacher, may reset it, and a pupil's name is offered as they log in.
#pragma once

#include <QString>

// Whether the player owns the ranking file at `path`, a regular file; never through a link.
bool OwnsRankingFile(const QString& path);

// The player's login name as far as a ranking record keeps it (ten bytes of Shift-JIS).
QString LoginNameAsKept();
// Any login name as far as a ranking record keeps it: a pupil's, as the results window
// offered it to them.
QString NameAsKept(const QString& login);
