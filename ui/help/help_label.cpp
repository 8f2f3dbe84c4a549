#include "ui/help/help_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

qreal HelpLabel::LayOut(QTextLayout& layout) const {
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);

    const qreal em = QFontInfo(font()).pixelSize();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
        top += em;
    }
    layout.endLayout();
    return top;
}

qreal HelpLabel::TextHeight() const {
    QTextLayout layout;
    return LayOut(layout);
}

void HelpLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
