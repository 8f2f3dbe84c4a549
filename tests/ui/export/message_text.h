// The text of a message naming files as the player reads it: the rich text's paragraphs one
// a line, a path that the box shows on several lines joined again; and the check that a box's
// label lays every path out whole.
#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

inline QString PlainMessage(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text().remove(QChar::LineSeparator);
    return paragraphs.join(QLatin1Char('\n'));
}

// How the label of `box` lays out its text: every path's paragraph on the lines PathLines
// gives it, none cut at the label's edge.
inline void ExpectEveryPathWhole(QMessageBox& box, const QStringList& paths) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    document.setTextWidth(label->contentsRect().width());
    (void)document.size();
    qsizetype found = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QString joined = QString(text).remove(QChar::LineSeparator);
        if (!paths.contains(joined))
            continue;
        ++found;
        const QStringList lines = text.split(QChar::LineSeparator);
        QTextLayout& layout = *block.layout();
        ASSERT_EQ(layout.lineCount(), lines.size()) << joined.toStdString();
        EXPECT_EQ(lines.last(), lines.size() > 1 ? QFileInfo(joined).fileName() : joined);
        for (int i = 0; i < layout.lineCount(); ++i)
            EXPECT_LE(layout.lineAt(i).x() + layout.lineAt(i).naturalTextWidth(),
                      document.textWidth() + 0.5)
                << lines[i].toStdString();
    }
    EXPECT_EQ(found, paths.size()) << label->text().toStdString();
}
