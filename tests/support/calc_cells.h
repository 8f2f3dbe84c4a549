// A CSV file as LibreOffice Calc shows it, read through scripts/calc-cells.sh: each row's
// cells as Calc displays them, formulas evaluated. Tests skip where Calc is missing.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

// The rows of Calc's own CSV text: fields quoted where they must be, rows ended by LF.
inline std::vector<QStringList> CalcRows(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            row << field;
            field.clear();
        } else if (!quoted && c == u'\n') {
            rows.push_back(row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows.push_back(row << field);
    return rows;
}

// The cells of `csv` as Calc shows them; nothing, with `whyNot` said, where Calc cannot be
// run here.
inline std::optional<std::vector<QStringList>> CalcCells(const QString& csv, QString& whyNot) {
    if (QProcess::execute(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("command -v soffice >/dev/null")}) != 0) {
        whyNot = QStringLiteral(
            "soffice is missing (scripts/install-deps.sh test installs "
            "libreoffice-calc-nogui)");
        return std::nullopt;
    }
    QTemporaryDir out;
    const QString cells = out.filePath(QStringLiteral("cells.csv"));
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(QStringLiteral("bash"),
               {QStringLiteral(MOJI_SOURCE_ROOT "/scripts/calc-cells.sh"), csv, cells});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0) {
        whyNot = QStringLiteral("calc-cells.sh failed: ") + QString::fromLocal8Bit(calc.readAll());
        return std::nullopt;
    }
    QFile file(cells);
    if (!file.open(QIODevice::ReadOnly)) {
        whyNot = QStringLiteral("calc-cells.sh wrote no cells");
        return std::nullopt;
    }
    return CalcRows(QString::fromUtf8(file.readAll()));
}
