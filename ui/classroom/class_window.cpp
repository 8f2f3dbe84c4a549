#include "ui/classroom/class_window.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include "classroom/teacher/class_export.h"
#include "classroom/teacher/class_table_texts.h"
#include "generator/deal/numbered_deal.h"
#include "history/replaced_files.h"
#include "play/results/ranking_names.h"
#include "ui/classroom/class_folder_watch.h"
#include "ui/classroom/class_printout.h"
#include "ui/classroom/class_tables.h"
#include "ui/look/japanese_font.h"
#include "ui/look/window_look.h"
#include "ui/look/window_placement.h"
#include "ui/printing/document_printer.h"

namespace {

// Network filesystems send no notice of a change: the folder is looked at again this often.
constexpr int kRereadMs = 5000;
constexpr double kTextPointSize = 10.5;
constexpr double kTitlePointSize = 16.5;
// Room for every column of the pupils' table and ten rows of the lists below it.
constexpr QSize kDesignSize(1240, 900);

QLabel* Heading(const QString& text, QWidget* parent) {
    return RecordHeading(text, kTextPointSize, parent);
}

}  // namespace

ClassWindow::ClassWindow(const QString& folder, DocumentPrinter* printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(folder),
      printer_(printer),
      now_([] { return QDateTime::currentDateTime(); }),
      watch_(new ClassFolderWatch(this)),
      timer_(new QTimer(this)) {
    MakeControls();
    ConnectControls();
    timer_->setInterval(kRereadMs);
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::MakeControls() {
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("クラスの記録"));
    setFont(JapaneseFont(kTextPointSize));
    GiveRecordLook(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RecordHeading(tr("クラスの記録"), kTitlePointSize, this));
    auto* where = new QLabel(QDir::toNativeSeparators(folder_), this);
    where->setTextFormat(Qt::PlainText);
    layout->addWidget(where);
    problemNote_ = new QLabel(this);
    problemNote_->setObjectName(QStringLiteral("problemNote"));
    problemNote_->setTextFormat(Qt::PlainText);
    problemNote_->hide();
    layout->addWidget(problemNote_);
    pupils_ = MakeClassTable("pupils", ClassTableHeadings(), this);
    layout->addWidget(pupils_, 2);
    skippedHeading_ = Heading(tr("読めなかったファイル"), this);
    skipped_ = MakeClassTable("skipped", {tr("ファイル"), tr("理由")}, this);
    layout->addWidget(skippedHeading_);
    layout->addWidget(skipped_);
    // A few files at a time; the rest scroll.
    skipped_->setMaximumHeight(skipped_->horizontalHeader()->sizeHint().height() +
                               4 * skipped_->verticalHeader()->defaultSectionSize() + 4);

    auto* lower = new QHBoxLayout;
    auto* missedColumn = new QVBoxLayout;
    missedColumn->addWidget(Heading(tr("クラスでよく間違える式"), this));
    missed_ = MakeClassTable("missed", MissedHeadings(), this);
    missedColumn->addWidget(missed_);
    missedColumn->addWidget(Heading(tr("クラスの誤り"), this));
    errors_ = MakeClassTable("errors", ErrorHeadings(), this);
    missedColumn->addWidget(errors_);
    lower->addLayout(missedColumn, 1);

    auto* raceColumn = new QVBoxLayout;
    auto* boardRow = new QHBoxLayout;
    boardRow->addWidget(Heading(tr("盤面番号"), this));
    board_ = new QSpinBox(this);
    board_->setObjectName(QStringLiteral("board"));
    board_->setRange(kFirstBoardNumber, kLastBoardNumber);
    boardRow->addWidget(board_);
    boardRow->addStretch();
    raceColumn->addLayout(boardRow);
    race_ = MakeClassTable("race", RaceHeadings(), this);
    raceColumn->addWidget(race_);
    lower->addLayout(raceColumn, 1);
    layout->addLayout(lower, 3);

    auto* buttons = new QHBoxLayout;
    exportButton_ = new QPushButton(tr("書き出す…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    printButton_ = new QPushButton(tr("印刷…"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    printButton_->setEnabled(printer_ != nullptr);
    closeButton_ = new QPushButton(tr("閉じる"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    resize(kDesignSize);
    KeepOnScreen(*this);
}

void ClassWindow::ConnectControls() {
    connect(timer_, &QTimer::timeout, this, &ClassWindow::Tick);
    connect(watch_, &ClassFolderWatch::FolderRead, this, &ClassWindow::ShowReading);
    connect(watch_, &ClassFolderWatch::RaceRead, this, &ClassWindow::RaceArrived);
    connect(board_, &QSpinBox::valueChanged, this, [this] { BoardChosen(); });
    connect(exportButton_, &QPushButton::clicked, this, &ClassWindow::ExportClicked);
    connect(printButton_, &QPushButton::clicked, this, &ClassWindow::PrintClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

// The names are those the ranking and the results window know the pupils by.
ClassReadingAsk ClassWindow::Ask() const {
    ClassReadingAsk ask;
    ask.folder = folder_;
    ask.board = boardChosen_ ? board_->value() : 0;
    ask.now = now_();
    ask.owner = owner_;
    ask.nameOf = RankingNameOf;
    return ask;
}

void ClassWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Tick();
    timer_->start();
}

void ClassWindow::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

// A slow server may take longer than a tick: the tick finds the reading still under way
// and leaves it be.
void ClassWindow::Tick() {
    watch_->ReadFolder(Ask());
}

// A folder that cannot be listed is said so, never shown as an empty class.
void ClassWindow::ShowReading(const ClassReading& reading) {
    reading_ = reading;
    problemNote_->setVisible(!reading.folderListed);
    problemNote_->setText(
        tr("クラスのフォルダー %1 を読めません。").arg(QDir::toNativeSeparators(folder_)));
    ShowPupils(*pupils_, reading.pupils);
    skippedHeading_->setVisible(!reading.skipped.empty());
    skipped_->setVisible(!reading.skipped.empty());
    ShowSkipped(*skipped_, reading.skipped);
    ShowMissed(*missed_, reading.missed);
    ShowErrors(*errors_, reading.errors);
    ShowRace(reading.race);
    ReadWantedRace();
    emit ReadingShown();
}

// Until the teacher chooses a board, the race follows the latest board played.
void ClassWindow::ShowRace(const ClassRace& race) {
    if (boardChosen_ && race.board != board_->value())
        return;  // read for a board chosen before the one now in the box
    reading_.race = race;
    if (!boardChosen_ && race.board > 0) {
        const QSignalBlocker quiet(board_);
        board_->setValue(race.board);
    }
    ShowRaceGames(*race_, race.games);
}

void ClassWindow::RaceArrived(const ClassRace& race) {
    ShowRace(race);
    ReadWantedRace();
    emit RaceShown();
}

void ClassWindow::ReadWantedRace() {
    if (raceWanted_ && watch_->ReadRace(Ask()))
        raceWanted_ = false;
}

void ClassWindow::BoardChosen() {
    boardChosen_ = true;
    raceWanted_ = true;
    ReadWantedRace();
}

// The dialog asks nothing about a name already taken: the question below covers both files.
QString ClassWindow::DefaultChooser(const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("クラスの記録を書き出す"), suggested,
                                        tr("CSV ファイル (*.csv)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// What is written is what the window shows: the latest reading and the race on its board.
void ClassWindow::ExportClicked() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(SuggestedClassExportName(now_().date()));
    const QString path = chooseFile_ ? chooseFile_(suggested) : DefaultChooser(suggested);
    if (path.isEmpty())
        return;
    const QStringList paths = ClassExportPathsFor(path);
    if (!MayReplace(paths))
        return;
    const ClassExportOutcome outcome = ExportClass(reading_, paths);
    const auto native = [](const QString& p) { return QDir::toNativeSeparators(p); };
    if (outcome)
        QMessageBox::information(
            this, tr("クラスの記録"),
            tr("%1 と %2 に書き出しました。").arg(native(paths[0]), native(paths[1])));
    else if (!outcome.inPlace.isEmpty())
        Warn(tr("%1 は書き出しましたが、%2 は書き出せませんでした。%3")
                 .arg(native(paths[0]), native(outcome.failedPath), outcome.reason));
    else
        Warn(tr("%1 を書き出せませんでした。%2 どちらのファイルも前のままです。")
                 .arg(native(outcome.failedPath), outcome.reason));
}

// Whichever of the two names is taken, the teacher is asked once about it.
bool ClassWindow::MayReplace(const QStringList& paths) {
    const QStringList taken = TakenPaths(paths);
    if (taken.isEmpty())
        return true;
    const auto name = [](const QString& path) { return QFileInfo(path).fileName(); };
    const QString text =
        taken.size() == 1
            ? tr("%1 はもうあります。置き換えますか？").arg(name(taken[0]))
            : tr("%1 と %2 はもうあります。置き換えますか？").arg(name(paths[0]), name(paths[1]));
    QMessageBox question(QMessageBox::Question, tr("確認"), text,
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Ok;
}

void ClassWindow::PrintClicked() {
    if (printer_ == nullptr)
        return;
    QTextDocument document;
    LayOutClassTable(document, reading_, folder_, now_().date());
    const PrintOutcome outcome = printer_->Print(this, document, tr("クラスの記録"));
    if (outcome.result == PrintOutcome::Result::Failed)
        Warn(tr("印刷できませんでした。%1").arg(outcome.problem));
}

void ClassWindow::Warn(const QString& text) {
    QMessageBox::warning(this, tr("クラスの記録"), text);
}
