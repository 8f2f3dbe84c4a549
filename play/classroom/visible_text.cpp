#include "play/classroom/visible_text.h"

#include <QChar>
#include <QList>

namespace {

// Controls, format characters (the marks, embeddings, overrides and isolates of direction,
// joiners, the byte-order mark), the line and paragraph separators, and halves of a
// surrogate pair that stand alone.
bool ActsUnseen(uint c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString VisibleText(const QString& text) {
    bool plain = true;
    for (uint c : text.toUcs4())
        plain = plain && !ActsUnseen(c);
    if (plain)
        return text;
    QString shown;
    for (uint c : text.toUcs4()) {
        if (ActsUnseen(c))
            shown += QStringLiteral("<U+%1>")
                         .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                         .toUpper();
        else
            shown += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return shown;
}
