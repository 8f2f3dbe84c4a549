#include "ui/record/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "core/algebra/number_text.h"
#include "history/history_database.h"
#include "history/history_export.h"
#include "history/replaced_files.h"
#include "texts/game_words.h"
#include "texts/time_text.h"
#include "ui/look/japanese_font.h"
#include "ui/look/window_look.h"
#include "ui/record/export_messages.h"
#include "ui/record/statistics_tables.h"

namespace {

const QColor kClearTimes(0, 70, 160);  // dark on the chart's pale green
constexpr double kTextPointSize = 10.5;
constexpr double kHeadingPointSize = 12;
constexpr double kTitlePointSize = 16.5;

QString Time(double seconds) {
    if (seconds < 0)
        return QStringLiteral("-");
    return TimeText(RoundHalfEven(seconds));
}

QLabel* Heading(const QString& text, double pointSize, QWidget* parent) {
    return RecordHeading(text, pointSize, parent);
}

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

StatisticsWindow::StatisticsWindow(const QString& historyPath, int level, int form, QWidget* parent)
    : StatisticsWindow(std::make_unique<HistoryDatabase>(historyPath), nullptr, level, form,
                       parent) {}

StatisticsWindow::StatisticsWindow(HistoryDatabase& record, int level, int form, QWidget* parent)
    : StatisticsWindow(nullptr, &record, level, form, parent) {}

StatisticsWindow::StatisticsWindow(std::unique_ptr<HistoryDatabase> own, HistoryDatabase* shared,
                                   int level, int form, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ownRecord_(std::move(own)),
      db_(shared != nullptr ? shared : ownRecord_.get()),
      level_(level),
      form_(form),
      chooseFile_([this](const QString& suggested) { return DefaultChooser(suggested); }),
      today_(&QDate::currentDate) {
    MakeControls();
    Reload();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::MakeControls() {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("学習の記録"));
    setFont(JapaneseFont(kTextPointSize));
    GiveRecordLook(*this);
    resize(1180, 740);

    auto* layout = new QVBoxLayout(this);
    title_ = Heading(tr("学習の記録"), kTitlePointSize, this);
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
                        this);
    chartHeading_ = Heading(QString(), kHeadingPointSize, this);
    chartHeading_->setObjectName(QStringLiteral("chartHeading"));
    chartView_ = new QChartView(this);
    chartView_->setObjectName(QStringLiteral("clearChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(200);
    layout->addLayout(Beside(Part(Heading(tr("レベルと式の形ごとの成績"), kHeadingPointSize, this),
                                  figuresTable_),
                             3, Part(chartHeading_, chartView_), 2),
                      1);

    wrongTable_ = StatisticsTable(
        "wrongTable", {tr("式"), tr("答え"), tr("間違えた回数"), tr("よくある誤り")}, this);
    FitColumnsToText(*wrongTable_, {3});
    // All ten at once: it is the list to practise from.
    wrongTable_->setMinimumHeight(FullHeight(*wrongTable_, kWrongExpressionsShown));
    kindTable_ = StatisticsTable("kindTable", KindTableHeaders(), this);
    FitColumnsToText(*kindTable_, {0, 3});
    // Every kind at once: there are only eight, and the ones missed are the point.
    kindTable_->setMinimumHeight(FullHeight(*kindTable_, kExpressionKinds.size()));
    layout->addLayout(
        Beside(Part(Heading(tr("よく間違える式"), kHeadingPointSize, this), wrongTable_), 2,
               Part(Heading(tr("式の種類ごとの成績"), kHeadingPointSize, this), kindTable_), 3),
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
    connect(exportButton_, &QPushButton::clicked, this, &StatisticsWindow::ExportClicked);
    connect(clearButton_, &QPushButton::clicked, this, &StatisticsWindow::ClearClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

// A record that cannot be read is said so, never shown as an empty one: nor are figures of
// a record only part of which could be read.
void StatisticsWindow::Reload() {
    readProblem_ = ReadRecord();
    if (readProblem_) {
        figures_ = RecordFigures();
        standings_ = KindStandings();
        standings_.problem = readProblem_;
    }
    ShowFigures();
}

RecordProblem StatisticsWindow::ReadRecord() {
    if (!db_->Open(false))
        return db_->Problem();
    figures_ = ReadFigures(db_->Connection());
    if (figures_.problem)
        return figures_.problem;
    standings_ = ReadKindStandings(db_->Connection(), today_());
    return standings_.problem;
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
    emptyNote_->setVisible(figures_.categories.empty() && !readProblem_);
    problemNote_->setVisible(static_cast<bool>(readProblem_));
    problemNote_->setText(tr("学習の記録を読めません。%1").arg(RecordProblemText(readProblem_)));
    QSignalBlocker quiet(figuresTable_);
    figuresTable_->setRowCount(static_cast<int>(figures_.categories.size()));
    int chosen = 0;
    for (int i = 0; i < figuresTable_->rowCount(); ++i) {
        const CategoryFigures& f = figures_.categories[static_cast<std::size_t>(i)];
        SetCell(*figuresTable_, i, 0, LevelText(f.level));
        SetCell(*figuresTable_, i, 1, FormText(f.form));
        SetCell(*figuresTable_, i, 2, QString::number(f.games));
        SetCell(*figuresTable_, i, 3, QString::number(f.cleared));
        SetCell(*figuresTable_, i, 4, Time(f.bestSeconds));
        SetCell(*figuresTable_, i, 5, Time(f.medianSeconds));
        SetCell(*figuresTable_, i, 6, QString::number(f.runNow));
        SetCell(*figuresTable_, i, 7, QString::number(f.runMost));
        if (f.level == level_ && f.form == form_)
            chosen = i;
    }
    wrongTable_->setRowCount(static_cast<int>(figures_.wrong.size()));
    for (int i = 0; i < wrongTable_->rowCount(); ++i) {
        const WrongExpression& w = figures_.wrong[static_cast<std::size_t>(i)];
        SetCell(*wrongTable_, i, 0, w.expression);
        SetCell(*wrongTable_, i, 1, w.answer);
        SetCell(*wrongTable_, i, 2, QString::number(w.count));
        SetCell(*wrongTable_, i, 3, w.error ? ErrorText(*w.error) : QStringLiteral("—"));
    }
    if (figuresTable_->rowCount() > 0) {
        figuresTable_->selectRow(chosen);
        figuresTable_->scrollToItem(figuresTable_->item(chosen, 0));
    }
    ShowChart(figuresTable_->rowCount() > 0 ? chosen : -1);
    ShowStandings(*kindTable_, standings_);
}

// Seconds of each of the latest clears, oldest on the left, so that a falling line means
// the player is getting quicker; a row without clears says so.
void StatisticsWindow::ShowChart(int row) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(QColor(224, 255, 224));
    chart->setTitleFont(JapaneseFont(kHeadingPointSize));
    ShowOnView(chart);
    if (row < 0 || row >= static_cast<int>(figures_.categories.size())) {
        chartHeading_->setText(tr("最近のクリア時間"));
        return;
    }
    const CategoryFigures& f = figures_.categories[static_cast<std::size_t>(row)];
    chartHeading_->setText(
        tr("%1・%2 の最近のクリア時間（秒）").arg(LevelText(f.level), FormText(f.form)));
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

// The dialog asks nothing about a name already taken: the question below covers all three
// files.
QString StatisticsWindow::DefaultChooser(const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("学習の記録を書き出す"), suggested,
                                        tr("CSV ファイル (*.csv)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// A record that cannot be read is not written out as an empty one. The figures' reading
// has shown whether its queries work; whether it still opens is asked again.
void StatisticsWindow::ExportClicked() {
    const RecordProblem unreadable = db_->Open(false) ? readProblem_ : db_->Problem();
    if (unreadable) {
        Warn(tr("学習の記録を読めないので、書き出せません。%1").arg(RecordProblemText(unreadable)));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        chooseFile_(QDir(folder).filePath(SuggestedExportName(QDate::currentDate())));
    if (path.isEmpty())
        return;
    const QStringList paths = ExportPathsFor(path);
    if (!MayReplace(paths))
        return;
    const ExportOutcome outcome = ExportRecord(*db_, paths);
    if (outcome)
        QMessageBox::information(this, tr("学習の記録"), ExportOutcomeText(outcome, paths));
    else
        Warn(ExportOutcomeText(outcome, paths));
}

// Whichever of the names are taken, the player is asked once about all of them.
bool StatisticsWindow::MayReplace(const QStringList& paths) {
    const QStringList taken = TakenPaths(paths);
    if (taken.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Question, tr("確認"), ReplaceQuestion(taken),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Ok;
}

void StatisticsWindow::ClearClicked() {
    QMessageBox question(QMessageBox::Question, tr("確認"), tr("学習の記録をすべて消去しますか？"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Ok)
        return;
    if (!db_->Clear())
        Warn(tr("学習の記録を消去できませんでした。%1").arg(RecordProblemText(db_->Problem())));
    Reload();
}

void StatisticsWindow::Warn(const QString& text) {
    QMessageBox::warning(this, tr("学習の記録"), text);
}
