// Fitting a control's text into the room it gives: the design size wherever the text fits,
// else a smaller size for that control alone, or a centred label widened about its centre.
#pragma once

#include <QFont>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// Width of the text on one line in the font, as a label or a button lays it out.
int TextWidth(const QFont& font, const QString& text);

// Width a label gives its text: its contents less its margin.
int TextRoom(const QLabel& label);
// Width a push button gives its caption in `font`: the button less the frame and margin its
// style puts around a caption, and a clear gap on each side, an eighth of the font's line
// height, without which a caption seems to run into the frame.
int TextRoom(const QPushButton& button, const QFont& font);

// `font` itself when the text fits into `room`; otherwise the same font at the largest
// smaller point size, in steps of a pixel at 96 dpi, that fits (at least 6 pt).
QFont FittedFont(const QFont& font, const QString& text, int room);

// The font fitted to what the control shows: a button's caption or a single-line label's
// text; any other control takes the font as it is.
QFont FittedToControl(const QFont& font, const QWidget& control);

// Shows the text on a top-aligned label in its design font, or when it is too wide, at a
// smaller size standing on the design font's baseline.
void SetFittedText(QLabel& label, const QString& text, const QFont& design);
// Shows the caption on a button in its design font, or smaller when it is too wide.
void SetFittedCaption(QPushButton& button, const QString& text, const QFont& design);

// Widens a centred label whose text is too wide by the same amount on both sides, so that
// its centre stays, but never past its parent's edges.
void WidenToFit(QLabel& label);
