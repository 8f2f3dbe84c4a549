// The one face every window asks for, and the substitutes that stand in for it where it is
// not installed, so that no Japanese glyph ever shows as an empty box.
#pragma once

#include <QFont>
#include <QString>

// The family every control asks for.
QString DesignFamily();

// Registers, once per process, the faces that stand in for the design family: the
// proportional IPA Gothic (same metrics), then other Japanese Gothic faces.
void RegisterFontSubstitutions();

// The design family at a point size, with a Gothic style hint for the fallback.
QFont JapaneseFont(double pointSize);
