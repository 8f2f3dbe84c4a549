// The room a control gives its text and the width the text takes in the control's font, the
// widest names a ranking can hold, and a main window whose texts are measured against them.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "play/results/results_service.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/look/japanese_font.h"
#include "ui/results/results_window.h"

// The width a control gives its text: a label inside its contents and margin, a button
// inside its style's contents rectangle less the style's margin around a caption, and a
// gap on each side of an eighth of the caption's line: a caption closer to the frame than
// that looks as if it ran into it.
inline int Room(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width() - 2 * label->margin();
    const auto& button = static_cast<const QPushButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int gap = static_cast<int>(std::ceil(QFontMetrics(button.font()).height() / 8.0));
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
           style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) - 2 * gap;
}

// The text as it takes room: blanks after a left-aligned label's text show nothing (names
// come from the file padded with them), while a centred text is centred with its blanks.
inline QString TextOf(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr)
        return static_cast<const QPushButton&>(control).text();
    QString text = label->text();
    if (label->alignment() & Qt::AlignLeft) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    return text;
}

inline int Width(const QFont& font, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::TextSingleLine, text)
        .width();
}

// The widest character of the face among the given ranges.
inline QString WidestCharacter(const QFont& font,
                               std::initializer_list<std::pair<char16_t, char16_t>> ranges) {
    const QFontMetrics metrics(font);
    QChar widest;
    int widestWidth = -1;
    for (auto [first, last] : ranges) {
        for (char16_t ch = first; ch <= last; ++ch) {
            const QChar c(ch);
            if (c.isSpace() || !metrics.inFont(c))
                continue;
            const int w = metrics.horizontalAdvance(c);
            if (w > widestWidth) {
                widestWidth = w;
                widest = c;
            }
        }
    }
    return QString(widest);
}

// The widest names a ranking record can hold: ten single-byte or five double-byte characters
// of Shift-JIS, and the wide letters a player types most.
inline QStringList WidestNames(const QFont& font) {
    const QString half = WidestCharacter(font, {{u'!', u'~'}, {u'\uFF61', u'\uFF9F'}});
    const QString full = WidestCharacter(font, {{u'\u3000', u'\u30FF'},
                                                {u'\u4E00', u'\u9FFF'},
                                                {u'\uFF01', u'\uFF60'},
                                                {u'\uFFE0', u'\uFFE6'}});
    return {half.repeated(10), full.repeated(5), QStringLiteral("WWWWWWWWWW"),
            QStringLiteral("MMMMMMMMMM"), QStringLiteral("@@@@@@@@@@")};
}

class CaptionsFitTest : public MainWindowTest {
  protected:
    // Notes the control's text when it is wider than the control's room.
    void Measure(const QWidget* control) {
        ASSERT_NE(control, nullptr);
        const QString text = TextOf(*control);
        const int width = Width(control->font(), text);
        const int room = Room(*control);
        if (width <= room)
            return;
        if (++cutCount > 12)
            return;  // a dozen tell enough
        cuts << control->objectName().toStdString() << " \"" << text.toStdString() << "\" at "
             << control->font().pointSizeF() << " pt: " << width << " px in " << room << "\n";
    }
    template <typename W = QWidget>
    static W* Find(const QWidget& window, const QString& name) {
        return window.findChild<W*>(name);
    }
    void MeasureAll(const QWidget& window, std::initializer_list<const char*> names) {
        for (const char* name : names)
            Measure(Find(window, QLatin1String(name)));
    }

    // The results window of a category, list only or with a result to place, shown as
    // the player sees it and measured in every caption it shows.
    void MeasureResults(Int16 level, Int16 form, Int16 resultSeconds) {
        ResultsService run(rankingPath);
        ResultsWindow results(run.ShowResult({resultSeconds, 0, level, form, {}}));
        results.SetScale(factor);  // as the main window opens it
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        MeasureAll(results, {"title", "clearButton", "levelLabel", "formLabel", "ownBestHeading",
                             "resultHeading", "resultTime", "backButton"});
        for (int k = 0; k < 5; ++k)
            MeasureAll(results, {qPrintable(QStringLiteral("place_%1").arg(k)),
                                 qPrintable(QStringLiteral("name_%1").arg(k)),
                                 qPrintable(QStringLiteral("time_%1").arg(k))});
        for (int k = 0; k < 3; ++k)
            MeasureAll(results, {qPrintable(QStringLiteral("ownPlace_%1").arg(k)),
                                 qPrintable(QStringLiteral("ownTime_%1").arg(k))});
        auto* nameBox = Find<QLineEdit>(results, QStringLiteral("nameBox"));
        if (nameBox->isHidden())
            return;
        Measure(Find(results, QStringLiteral("namePrompt")));
        for (const QString& name : WidestNames(JapaneseFont(13.5))) {
            nameBox->setText(name);  // shown live in the placed row
            for (int k = 0; k < 5; ++k)
                Measure(Find(results, QStringLiteral("name_%1").arg(k)));
        }
    }

    void WriteRanking(const std::function<QByteArray(int category, int place)>& record) {
        QByteArray bytes;
        for (int category = 0; category < 15; ++category)
            for (int place = 0; place < 5; ++place)
                bytes += record(category, place);
        WriteBytes(rankingPath, bytes);
    }

    QString rankingPath = scratch.filePath(QStringLiteral("results.rnk"));
    double factor = 1.0;  // of the main window, and so of the results window
    int cutCount = 0;
    std::ostringstream cuts;
};
