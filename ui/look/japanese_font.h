// The one face every window asks for: the design family where installed, else a Japanese
// Gothic that stands in for it, so that no Japanese glyph ever shows as an empty box.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The family as designed.
QString DesignFamily();

// The family to ask for among the installed ones: the design family under either of its
// names, else the first installed stand-in (the proportional IPA Gothic, same metrics, then
// other Japanese Gothic faces), else the design family, left to the system's fallback.
QString ChooseJapaneseFamily(const QStringList& installedFamilies);

// Chosen on the first call, from the installed families (needs the application object), and
// the same for the rest of the run.
QString JapaneseFamily();

// The chosen family at a point size, with a Gothic style hint for the system's fallback.
QFont JapaneseFont(double pointSize);
