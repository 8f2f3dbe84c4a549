#include "history/export/csv_text.h"

namespace {

// What the game's blocks are written with: digits, its letters, signs, brackets, blanks.
// A text of these alone can make no spreadsheet call a function, open a link or reach
// another program, and LibreOffice Calc shows one that begins with a sign as it is written.
bool IsGamesExpression(const QString& value) {
    for (QChar c : value) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'0' && u <= u'9') || u == u'x' || u == u'a' || u == u'y' ||
                           u == u'+' || u == u'-' || u == u'.' || u == u'(' || u == u')' ||
                           u == u' ' || u == u'×' || u == u'÷' || u == u'　';
        if (!plain)
            return false;
    }
    return true;
}

}  // namespace

bool ReadAsFormula(const QString& value) {
    if (value.isEmpty())
        return false;
    const QChar first = value[0];
    if (first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return true;
    return (first == u'+' || first == u'-') && !IsGamesExpression(value);
}

QString CsvField(const QString& value) {
    const bool formula = ReadAsFormula(value);
    if (!formula && !value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = formula ? QLatin1Char('\'') + value : value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// The mark lets spreadsheets that assume the local code page read the file as UTF-8.
QByteArray CsvBytes(const QString& text) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
