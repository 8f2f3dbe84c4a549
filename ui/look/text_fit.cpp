#include "ui/look/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

constexpr double kSizeStep = 0.75;  // one pixel at 96 dpi
constexpr double kSmallestSize = 6;

// A short text fits without being laid out when even its characters at the face's widest,
// a pixel more each for a synthetic bold, and a few pixels of rounding fit: most block
// texts are short, and a move lays out a few dozen of them.
bool SurelyFits(const QFont& font, const QString& text, int room) {
    constexpr int kRounding = 4;
    return text.size() * (QFontMetrics(font).maxWidth() + 1) + kRounding <= room;
}

// The part of a label's text that takes room: blanks after a left-aligned text show
// nothing, and names come from the ranking file padded with them.
QString TakingRoom(const QLabel& label, const QString& text) {
    if (!(label.alignment() & Qt::AlignLeft))
        return text;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The clear gap a caption keeps on each side: an eighth of its line height, rounded up.
int CaptionGap(const QFont& font) {
    constexpr int kPerLine = 8;
    return (QFontMetrics(font).height() + kPerLine - 1) / kPerLine;
}

}  // namespace

int TextWidth(const QFont& font, const QString& text) {
    // The layout width that drawText centres, trailing ideographic spaces included.
    const QRect huge(0, 0, 1 << 20, 1 << 10);
    return QFontMetrics(font).boundingRect(huge, Qt::AlignLeft | Qt::TextSingleLine, text).width();
}

int TextRoom(const QLabel& label) {
    return label.contentsRect().width() - 2 * label.margin();
}

int TextRoom(const QPushButton& button, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize around =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button);
    return button.width() - around.width() - 2 * CaptionGap(font);
}

QFont FittedFont(const QFont& font, const QString& text, int room) {
    if (SurelyFits(font, text, room))
        return font;
    QFont fitted = font;
    for (double size = font.pointSizeF(); TextWidth(fitted, text) > room;) {
        size -= kSizeStep;
        if (size < kSmallestSize)
            break;
        fitted.setPointSizeF(size);
    }
    return fitted;
}

QFont FittedToControl(const QFont& font, const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return FittedFont(font, button->text(), TextRoom(*button, font));
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->wordWrap())
        return FittedFont(font, label->text(), TextRoom(*label));
    return font;
}

void SetFittedText(QLabel& label, const QString& text, const QFont& design) {
    label.setText(text);
    const QFont fitted = FittedFont(design, TakingRoom(label, text), TextRoom(label));
    label.setFont(fitted);
    const int drop = QFontMetrics(design).ascent() - QFontMetrics(fitted).ascent();
    label.setContentsMargins(0, drop, 0, 0);
}

void SetFittedCaption(QPushButton& button, const QString& text, const QFont& design) {
    button.setText(text);
    button.setFont(FittedFont(design, text, TextRoom(button, design)));
}

void WidenToFit(QLabel& label) {
    const int missing = TextWidth(label.font(), label.text()) - TextRoom(label);
    if (missing <= 0)
        return;
    int side = (missing + 1) / 2;
    if (const QWidget* parent = label.parentWidget())
        side = std::min({side, label.x(), parent->width() - label.x() - label.width()});
    label.setGeometry(label.geometry().adjusted(-side, 0, side, 0));
}
