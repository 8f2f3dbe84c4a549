// A text from a pupil's file, or a file's name, as the class window and its printout show
// it: every control character, and every character that would turn the direction of the
// text around it or hide itself, written out as its code, so that each shows and none acts.
#pragma once

#include <QString>

// "a<U+202E>b" for a, RIGHT-TO-LEFT OVERRIDE, b; a text without such characters unchanged.
QString VisibleText(const QString& text);
