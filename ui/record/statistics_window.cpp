#include "ui/record/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "play/record/learning_record.h"
#include "ui/record/record_window_kit.h"
#include "ui/record/statistics_tables.h"

namespace {

const QColor kClearTimes(0, 70, 160);  // dark on the chart's pale green
constexpr double kTextPointSize = 10.5;
constexpr double kHeadingPointSize = 12;
constexpr double kTitlePointSize = 16.5;

// The level and form, and an expression and its answer, are read from the left.
void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    SetStatisticsCell(table, row, column, text, 2);
}

// The height that shows `rows` rows under the header without a scroll bar.
int FullHeight(const QTableWidget& table, std::size_t rows) {
    return table.horizontalHeader()->sizeHint().height() +
           static_cast<int>(rows) * table.verticalHeader()->defaultSectionSize() +
           2 * table.frameWidth();
}

QVBoxLayout* Part(QLabel* heading, QWidget* body) {
    auto* part = new QVBoxLayout;
    part->addWidget(heading);
    part->addWidget(body, 1);
    return part;
}

QHBoxLayout* Beside(QLayout* left, int leftShare, QLayout* right, int rightShare) {
    auto* row = new QHBoxLayout;
    row->addLayout(left, leftShare);
    row->addLayout(right, rightShare);
    return row;
}

// Half a step in from either side and a fifth above the slowest clear, so that a single
// clear stands clear of the axes.
void AttachAxes(QChart& chart, std::size_t clears, int slowest) {
    auto* x = new QValueAxis(&chart);
    x->setRange(0.5, static_cast<double>(clears) + 0.5);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(clears > 10 ? 5 : 1);
    auto* y = new QValueAxis(&chart);
    y->setRange(0, std::max(slowest, 10) * 1.2);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

// The line of the clears' seconds, one at least, with each clear marked.
void PlotClearTimes(QChart& chart, const std::vector<int>& seconds) {
    auto* line = new QLineSeries(&chart);
    line->setPen(QPen(kClearTimes, 2));
    auto* points = new QScatterSeries(&chart);
    points->setMarkerSize(10);
    points->setColor(kClearTimes);
    points->setBorderColor(Qt::white);
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        line->append(static_cast<double>(i + 1), seconds[i]);
        points->append(static_cast<double>(i + 1), seconds[i]);
    }
    chart.addSeries(line);
    chart.addSeries(points);
    AttachAxes(chart, seconds.size(), *std::max_element(seconds.begin(), seconds.end()));
}

}  // namespace

StatisticsWindow::StatisticsWindow(LearningRecord& record, const RecordWindowKit& kit, int level,
                                   int form, QWidget* parent)
    : QWidget(parent, Qt::Window),
      record_(record),
      kit_(kit),
      level_(level),
      form_(form),
      today_(&QDate::currentDate) {
    MakeControls();
    ShowClassNote(record_.ClassNote());
    Reload();
}

StatisticsWindow::~StatisticsWindow() = default;

QLabel* StatisticsWindow::Heading(const QString& text, double pointSize) {
    return kit_.Heading(text, pointSize, this);
}

// A level's review boards mix the forms: their row is named for 復習 instead of a form.
QString StatisticsWindow::FormOf(const CategoryFigures& f) const {
    return f.review ? tr("復習") : kit_.FormName(f.form);
}

QString StatisticsWindow::Time(double seconds) const {
    if (seconds < 0)
        return QStringLiteral("-");
    return kit_.Time(seconds);
}

void StatisticsWindow::MakeControls() {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("学習の記録"));
    setFont(kit_.Face(kTextPointSize));
    kit_.GiveLook(*this);
    resize(1180, 740);

    auto* layout = new QVBoxLayout(this);
    title_ = Heading(tr("学習の記録"), kTitlePointSize);
    layout->addWidget(title_);
    emptyNote_ =
        new QLabel(tr("まだ記録がありません。ゲームをすると、ここに成績が残ります。"), this);
    emptyNote_->setObjectName(QStringLiteral("emptyNote"));
    layout->addWidget(emptyNote_);
    problemNote_ = new QLabel(this);
    problemNote_->setObjectName(QStringLiteral("problemNote"));
    problemNote_->setTextFormat(Qt::PlainText);
    problemNote_->setWordWrap(true);  // the reason names a file, whose path may be long
    problemNote_->hide();
    layout->addWidget(problemNote_);
    classNote_ = new QLabel(this);
    classNote_->setObjectName(QStringLiteral("classNote"));
    classNote_->setTextFormat(Qt::PlainText);
    classNote_->setWordWrap(true);
    classNote_->hide();
    layout->addWidget(classNote_);

    // How the player does by level and form above, what to practise below, each the table
    // beside what it leads to: the row chosen and its clears, the expressions and their kinds.
    figuresTable_ =
        StatisticsTable("figuresTable",
                        {tr("レベル"), tr("式の形"), tr("回数"), tr("クリア"), tr("最速"),
                         tr("中央値"), tr("連続（今）"), tr("連続（最高）")},
                        this, kit_);
    chartHeading_ = Heading(QString(), kHeadingPointSize);
    chartHeading_->setObjectName(QStringLiteral("chartHeading"));
    chartView_ = new QChartView(this);
    chartView_->setObjectName(QStringLiteral("clearChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(200);
    layout->addLayout(
        Beside(Part(Heading(tr("レベルと式の形ごとの成績"), kHeadingPointSize), figuresTable_), 3,
               Part(chartHeading_, chartView_), 2),
        1);

    wrongTable_ = StatisticsTable(
        "wrongTable", {tr("式"), tr("答え"), tr("間違えた回数"), tr("よくある誤り")}, this, kit_);
    FitColumnsToText(*wrongTable_, {3});
    // All ten at once: it is the list to practise from.
    wrongTable_->setMinimumHeight(FullHeight(*wrongTable_, kWrongExpressionsShown));
    kindTable_ = StatisticsTable("kindTable", KindTableHeaders(), this, kit_);
    FitColumnsToText(*kindTable_, {0, 3});
    // Every kind at once: there are only eight, and the ones missed are the point.
    kindTable_->setMinimumHeight(FullHeight(*kindTable_, kExpressionKinds.size()));
    layout->addLayout(
        Beside(Part(Heading(tr("よく間違える式"), kHeadingPointSize), wrongTable_), 2,
               Part(Heading(tr("式の種類ごとの成績"), kHeadingPointSize), kindTable_), 3),
        0);

    auto* buttons = new QHBoxLayout;
    exportButton_ = new QPushButton(tr("書き出す…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    clearButton_ = new QPushButton(tr("消去"), this);
    clearButton_->setObjectName(QStringLiteral("clearButton"));
    closeButton_ = new QPushButton(tr("閉じる"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(exportButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    connect(figuresTable_, &QTableWidget::currentCellChanged, this,
            [this](int row) { ShowChart(row); });
    connect(exportButton_, &QPushButton::clicked, this,
            [this] { kit_.Export(*this, record_, chooseFile_); });
    connect(clearButton_, &QPushButton::clicked, this, &StatisticsWindow::ClearClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

// A record that cannot be read is said so, never shown as an empty one.
void StatisticsWindow::Reload() {
    reading_ = record_.Read(today_());
    ShowFigures();
}

void StatisticsWindow::SetToday(std::function<QDate()> today) {
    today_ = std::move(today);
    Reload();
}

void StatisticsWindow::ShowClassNote(const QString& note) {
    classNote_->setText(note);
    classNote_->setVisible(!note.isEmpty());
}

void StatisticsWindow::ShowFigures() {
    const RecordFigures& figures = reading_.figures;
    emptyNote_->setVisible(figures.categories.empty() && !reading_.problem);
    problemNote_->setVisible(static_cast<bool>(reading_.problem));
    problemNote_->setText(
        tr("学習の記録を読めません。%1").arg(record_.ProblemText(reading_.problem)));
    QSignalBlocker quiet(figuresTable_);
    figuresTable_->setRowCount(static_cast<int>(figures.categories.size()));
    int chosen = 0;
    for (int i = 0; i < figuresTable_->rowCount(); ++i) {
        const CategoryFigures& f = figures.categories[static_cast<std::size_t>(i)];
        SetCell(*figuresTable_, i, 0, kit_.LevelName(f.level));
        SetCell(*figuresTable_, i, 1, FormOf(f));
        SetCell(*figuresTable_, i, 2, QString::number(f.games));
        SetCell(*figuresTable_, i, 3, QString::number(f.cleared));
        SetCell(*figuresTable_, i, 4, Time(f.bestSeconds));
        SetCell(*figuresTable_, i, 5, Time(f.medianSeconds));
        SetCell(*figuresTable_, i, 6, QString::number(f.runNow));
        SetCell(*figuresTable_, i, 7, QString::number(f.runMost));
        if (f.level == level_ && f.form == form_ && !f.review)
            chosen = i;
    }
    wrongTable_->setRowCount(static_cast<int>(figures.wrong.size()));
    for (int i = 0; i < wrongTable_->rowCount(); ++i) {
        const WrongExpression& w = figures.wrong[static_cast<std::size_t>(i)];
        SetCell(*wrongTable_, i, 0, w.expression);
        SetCell(*wrongTable_, i, 1, w.answer);
        SetCell(*wrongTable_, i, 2, QString::number(w.count));
        SetCell(*wrongTable_, i, 3, w.error ? kit_.ErrorName(*w.error) : QStringLiteral("—"));
    }
    if (figuresTable_->rowCount() > 0) {
        figuresTable_->selectRow(chosen);
        figuresTable_->scrollToItem(figuresTable_->item(chosen, 0));
    }
    ShowChart(figuresTable_->rowCount() > 0 ? chosen : -1);
    ShowStandings(*kindTable_, reading_.standings, kit_);
}

// Seconds of each of the latest clears, oldest on the left, so that a falling line means
// the player is getting quicker; a row without clears says so.
void StatisticsWindow::ShowChart(int row) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(QColor(224, 255, 224));
    chart->setTitleFont(kit_.Face(kHeadingPointSize));
    ShowOnView(chart);
    const std::vector<CategoryFigures>& categories = reading_.figures.categories;
    if (row < 0 || row >= static_cast<int>(categories.size())) {
        chartHeading_->setText(tr("最近のクリア時間"));
        return;
    }
    const CategoryFigures& f = categories[static_cast<std::size_t>(row)];
    chartHeading_->setText(
        tr("%1・%2 の最近のクリア時間（秒）").arg(kit_.LevelName(f.level), FormOf(f)));
    if (f.latestClears.empty()) {
        chart->setTitle(tr("まだクリアしていません"));
        return;
    }
    PlotClearTimes(*chart, f.latestClears);
}

// The view gives up its chart without deleting it.
void StatisticsWindow::ShowOnView(QChart* chart) {
    QChart* replaced = chartView_->chart();
    chartView_->setChart(chart);
    delete replaced;
}

void StatisticsWindow::ClearClicked() {
    QMessageBox question(QMessageBox::Question, tr("確認"), tr("学習の記録をすべて消去しますか？"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Ok)
        return;
    if (const RecordProblem failed = record_.Erase())
        Warn(tr("学習の記録を消去できませんでした。%1").arg(record_.ProblemText(failed)));
    Reload();
}

void StatisticsWindow::Warn(const QString& text) {
    QMessageBox::warning(this, tr("学習の記録"), text);
}
