#include "ui/help/help_label.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// Letters that may not end a line: the opening brackets stay with the word they open.
bool Opens(QChar letter) {
    return QStringView(u"「『（(“").contains(letter);
}

// Moves the lines after the first up so that the last one stands `pixels` higher, each by
// whole pixels and no line more than the one after it.
void DrawCloser(QTextLayout& layout, qreal em, int pixels) {
    const int last = layout.lineCount() - 1;
    for (int i = 1; i <= last; ++i) {
        const int up = (pixels * i + last - 1) / last;
        layout.lineAt(i).setPosition(QPointF(0, i * em - up));
    }
}

}  // namespace

// Before the kept word the line would cut, and before the brackets that open it; the line's
// own end when it cuts none, or when the word starts the line and is longer than it.
int HelpLabel::EndKeepingWordsWhole(int start, int end) const {
    const QString& text = this->text();
    for (const QString& word : keptWhole_) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            if (at >= end || end >= at + word.size())
                continue;
            qsizetype cut = at;
            while (cut > start && Opens(text.at(cut - 1)))
                --cut;
            return cut > start ? static_cast<int>(cut) : end;
        }
    }
    return end;
}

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
        const int start = line.textStart();
        const int end = EndKeepingWordsWhole(start, start + line.textLength());
        if (end != start + line.textLength())
            line.setNumColumns(end - start, width());
        line.setPosition(QPointF(0, top));
        top += em;
    }
    layout.endLayout();
    FitLastLine(layout, em);
    return top;
}

// The letters of the last line that reach lowest (p, y) end above the label's bottom.
void HelpLabel::FitLastLine(QTextLayout& layout, qreal em) const {
    if (layout.lineCount() < 2)
        return;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    const QString letters = text().mid(last.textStart(), last.textLength());
    const qreal inkBottom =
        last.y() + last.ascent() + QFontMetricsF(font()).boundingRect(letters).bottom();
    if (inkBottom >= height())
        DrawCloser(layout, em, static_cast<int>(std::floor(inkBottom - height())) + 1);
}

qreal HelpLabel::TextHeight() const {
    QTextLayout layout;
    return LayOut(layout);
}

QList<HelpLabel::Line> HelpLabel::Lines() const {
    QTextLayout layout;
    LayOut(layout);
    QList<Line> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(
            {text().mid(line.textStart(), line.textLength()), line.y(), line.y() + line.ascent()});
    }
    return lines;
}

void HelpLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
