#include "ui/classroom/class_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include "generator/deal/numbered_deal.h"
#include "play/classroom/class_assignments.h"
#include "play/classroom/class_export.h"
#include "play/classroom/class_table_texts.h"
#include "play/classroom/visible_text.h"
#include "ui/classroom/assignment_dialog.h"
#include "ui/classroom/class_assignment_view.h"
#include "ui/classroom/class_printout.h"
#include "ui/classroom/class_tables.h"
#include "ui/export/export_flow.h"
#include "ui/look/japanese_font.h"
#include "ui/look/window_look.h"
#include "ui/look/window_placement.h"
#include "ui/printing/document_printer.h"
#include "ui/printing/print_failure.h"

namespace {

// Network filesystems send no notice of a change: the folder is looked at again this often.
constexpr int kRereadMs = 5000;
constexpr double kTextPointSize = 10.5;
constexpr double kTitlePointSize = 16.5;
// Room for every column of the pupils' table and ten rows of the lists below it: the whole
// width of a screen 1280 pixels across, frame and all; a year group's table has a column
// more, for the class, which a wider screen gives room to.
constexpr QSize kDesignSize(1272, 900);
constexpr int kClassColumnWidth = 60;

QLabel* Heading(const QString& text, QWidget* parent) {
    return RecordHeading(text, kTextPointSize, parent);
}

// Both files named when both were written; else the one that failed, and whether the
// table's took its name before it.
QList<ExportPart> OutcomeMessage(const ClassExportOutcome& outcome, const QStringList& paths) {
    if (outcome)
        return AllWritten(paths);
    return StoppedAt(paths, outcome.failedPath, outcome.reason, outcome.inPlace,
                     ClassWindow::tr("どちらのファイルも前のままです。"));
}

// One folder by its path; a year group's by the folder they share and each class's name.
QString FoldersText(const QStringList& folders) {
    QStringList paths;
    for (const QString& folder : folders)
        paths << QDir::toNativeSeparators(QDir::cleanPath(folder));
    if (paths.size() == 1)
        return VisibleText(paths[0]);
    const QString parent = QFileInfo(QDir::cleanPath(folders[0])).path();
    const QStringList names = ClassNames(folders);
    for (const QString& folder : folders)
        if (QFileInfo(QDir::cleanPath(folder)).path() != parent)
            return VisibleText(paths.join(QStringLiteral("、")));
    return VisibleText(QDir::toNativeSeparators(parent) + QStringLiteral("（") +
                       names.join(QStringLiteral("、")) + QStringLiteral("）"));
}

}  // namespace

ClassWindow::ClassWindow(const QStringList& folders, DocumentPrinter* printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folders_(folders),
      printer_(printer),
      watch_(new ClassFolderWatch(folders, this)),
      timer_(new QTimer(this)) {
    MakeControls();
    ConnectControls();
    timer_->setInterval(kRereadMs);
    askAssignment_ = [this](const std::vector<DueKind>& kinds, int board) {
        AssignmentDialog dialog(
            kinds, board, [this] { return watch_->Now(); }, this);
        return dialog.exec() == QDialog::Accepted ? dialog.Made() : std::nullopt;
    };
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::MakeControls() {
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("クラスの記録"));
    setFont(JapaneseFont(kTextPointSize));
    GiveRecordLook(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RecordHeading(tr("クラスの記録"), kTitlePointSize, this));
    auto* where = new QLabel(FoldersText(folders_), this);
    where->setTextFormat(Qt::PlainText);
    // A long path is cut off at the window's edge rather than widening the window.
    where->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    where->setToolTip(VisibleText(folders_.join(QLatin1Char('\n'))));
    auto* whereRow = new QHBoxLayout;
    whereRow->addWidget(where, 1);
    classChoice_ = new QComboBox(this);
    classChoice_->setObjectName(QStringLiteral("classChoice"));
    classChoice_->addItem(tr("すべてのクラス"));
    for (const QString& name : ClassNames(folders_))
        classChoice_->addItem(VisibleText(name));
    classChoice_->setVisible(folders_.size() > 1);
    whereRow->addWidget(classChoice_);
    layout->addLayout(whereRow);
    for (QLabel** note : {&problemNote_, &assignmentNote_, &readingNote_}) {
        *note = new QLabel(this);
        (*note)->setTextFormat(Qt::PlainText);
        (*note)->hide();
        layout->addWidget(*note);
    }
    problemNote_->setObjectName(QStringLiteral("problemNote"));
    readingNote_->setObjectName(QStringLiteral("readingNote"));
    assignmentNote_->setObjectName(QStringLiteral("assignmentNote"));
    // A long line, with a long path in it, goes over two lines rather than widening the
    // window.
    assignmentNote_->setWordWrap(true);
    assignmentNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const bool withClass = folders_.size() > 1;
    pupils_ = MakeClassTable("pupils", ClassTableHeadings(withClass), this);
    layout->addWidget(pupils_, 2);
    skippedHeading_ = Heading(tr("読めなかったファイル"), this);
    skipped_ = MakeClassTable("skipped", SkippedHeadings(withClass), this);
    layout->addWidget(skippedHeading_);
    layout->addWidget(skipped_);
    // A few files at a time; the rest scroll.
    skipped_->setMaximumHeight(skipped_->horizontalHeader()->sizeHint().height() +
                               4 * skipped_->verticalHeader()->defaultSectionSize() + 4);
    skippedHeading_->hide();
    skipped_->hide();
    layout->addLayout(MakeLowerPart(), 3);
    layout->addLayout(MakeButtons());
    resize(kDesignSize + QSize(folders_.size() > 1 ? kClassColumnWidth : 0, 0));
    CentreOnScreen(*this);
    KeepFrameOnScreenOnceFramed(*this);
}

QLayout* ClassWindow::MakeLowerPart() {
    auto* lower = new QHBoxLayout;
    auto* missedColumn = new QVBoxLayout;
    missedColumn->addWidget(Heading(tr("クラスでよく間違える式"), this));
    missed_ = MakeClassTable("missed", MissedHeadings(), this);
    missedColumn->addWidget(missed_);
    missedColumn->addWidget(Heading(tr("クラスの誤り"), this));
    errors_ = MakeClassTable("errors", ErrorHeadings(), this);
    missedColumn->addWidget(errors_);
    // The race's columns take more room than the two lists' beside it.
    lower->addLayout(missedColumn, 2);

    auto* raceColumn = new QVBoxLayout;
    auto* boardRow = new QHBoxLayout;
    boardRow->addWidget(Heading(tr("盤面番号"), this));
    board_ = new QSpinBox(this);
    board_->setObjectName(QStringLiteral("board"));
    board_->setRange(kFirstBoardNumber, kLastBoardNumber);
    boardRow->addWidget(board_);
    boardRow->addStretch();
    raceColumn->addLayout(boardRow);
    race_ = MakeClassTable("race", RaceHeadings(folders_.size() > 1), this);
    raceColumn->addWidget(race_);
    raceColumn->setContentsMargins(0, 0, 0, 0);
    auto* racePage = new QWidget(this);
    racePage->setLayout(raceColumn);
    raceTabs_ = new QTabWidget(this);
    raceTabs_->setObjectName(QStringLiteral("raceTabs"));
    // The pages lie on the window's green as the lists beside them do; the tabs themselves
    // are drawn as the desktop draws tabs, their names readable.
    raceTabs_->setDocumentMode(true);
    QPalette tabs = style()->standardPalette();
    tabs.setResolveMask(~QPalette::ResolveMask(0));  // every colour its own, none the window's
    raceTabs_->tabBar()->setPalette(tabs);
    raceTabs_->addTab(racePage, tr("同じ盤面での競争"));
    assignment_ = new ClassAssignmentView(folders_.size() > 1, *assignmentNote_, this);
    raceTabs_->addTab(assignment_, tr("課題"));
    lower->addWidget(raceTabs_, 3);
    return lower;
}

QLayout* ClassWindow::MakeButtons() {
    auto* buttons = new QHBoxLayout;
    exportButton_ = new QPushButton(tr("書き出す…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    printButton_ = new QPushButton(tr("印刷…"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    printButton_->setEnabled(printer_ != nullptr);
    closeButton_ = new QPushButton(tr("閉じる"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    setAssignmentButton_ = new QPushButton(tr("課題を出す…"), this);
    setAssignmentButton_->setObjectName(QStringLiteral("setAssignmentButton"));
    withdrawAssignmentButton_ = new QPushButton(tr("課題を取り消す"), this);
    withdrawAssignmentButton_->setObjectName(QStringLiteral("withdrawAssignmentButton"));
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addSpacing(exportButton_->sizeHint().height());
    buttons->addWidget(setAssignmentButton_);
    buttons->addWidget(withdrawAssignmentButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    return buttons;
}

void ClassWindow::ConnectControls() {
    connect(timer_, &QTimer::timeout, this, &ClassWindow::Tick);
    connect(watch_, &ClassFolderWatch::FolderRead, this, &ClassWindow::ReadingArrived);
    connect(board_, &QSpinBox::valueChanged, this, [this] { BoardChosen(); });
    connect(classChoice_, &QComboBox::currentIndexChanged, this, [this] {
        ShowChosen();
        emit ReadingShown();
    });
    connect(exportButton_, &QPushButton::clicked, this, &ClassWindow::ExportClicked);
    connect(printButton_, &QPushButton::clicked, this, &ClassWindow::PrintClicked);
    connect(setAssignmentButton_, &QPushButton::clicked, this, &ClassWindow::SetAssignmentClicked);
    connect(withdrawAssignmentButton_, &QPushButton::clicked, this,
            &ClassWindow::WithdrawAssignmentClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

// The board chosen, or the preset board (PresetRaceBoard) until the teacher chooses one.
int ClassWindow::RaceBoard() const {
    return boardChosen_ ? board_->value() : 0;
}

void ClassWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Tick();
    timer_->start();
}

// A window put away reads nothing more; what its reading had read is kept for the next.
void ClassWindow::hideEvent(QHideEvent* event) {
    timer_->stop();
    watch_->CallOff();
    QWidget::hideEvent(event);
}

// A slow server may take longer than a tick: the tick finds the reading still under way
// and leaves it be.
void ClassWindow::Tick() {
    watch_->ReadFolder(0);
}

void ClassWindow::ReadingArrived(const ClassReading& reading) {
    all_ = reading;
    everRead_ = everRead_ || reading.complete;
    ShowChosen();
    emit ReadingShown();
}

void ClassWindow::ShowChosen() {
    const int chosen = classChoice_->currentIndex() - 1;
    shown_ = chosen >= 0 ? OneClass(all_, chosen, RaceBoard()) : all_;
    if (chosen < 0)
        shown_.race = RaceOf(shown_, RaceBoard());
    ShowNotes();
    ShowPupils(*pupils_, shown_);
    const bool skipped = !shown_.skipped.empty() || shown_.skippedNotShown > 0;
    skippedHeading_->setVisible(skipped);
    skipped_->setVisible(skipped);
    ShowSkipped(*skipped_, shown_);
    ShowMissed(*missed_, shown_.missed);
    ShowErrors(*errors_, shown_.errors);
    ShowRace();
    assignment_->Show(shown_);
    bool inForce = false;
    for (int f = 0; f < static_cast<int>(shown_.folders.size()); ++f)
        inForce = inForce || AssignmentInForce(shown_, f) != nullptr;
    if (inForce && !assignmentShown_) {
        assignmentShown_ = true;
        raceTabs_->setCurrentWidget(assignment_);
    }
}

// A folder that cannot be listed is said so, never shown as an empty class; a reading
// under way says how far it has come.
void ClassWindow::ShowNotes() {
    QStringList problems;
    for (std::size_t f = 0; f < all_.folders.size(); ++f) {
        if (!all_.folders[f].listed &&
            (shown_.chosenFolder < 0 || static_cast<int>(f) == shown_.chosenFolder))
            problems << tr("クラスのフォルダー %1 を読めません。")
                            .arg(VisibleText(QDir::toNativeSeparators(all_.folders[f].path)));
    }
    problemNote_->setText(problems.join(QLatin1Char('\n')));
    problemNote_->setVisible(!problems.isEmpty());
    readingNote_->setText(
        tr("読み込み中です（%1 / %2 ファイル）…").arg(all_.filesRead).arg(all_.filesToRead));
    readingNote_->setVisible(!all_.complete);
}

// Until the teacher chooses a board, the race follows the preset board of each reading.
void ClassWindow::ShowRace() {
    if (!boardChosen_ && shown_.race.board > 0) {
        const QSignalBlocker quiet(board_);
        board_->setValue(shown_.race.board);
    }
    ShowRaceGames(*race_, shown_);
}

void ClassWindow::BoardChosen() {
    boardChosen_ = true;
    shown_.race = RaceOf(shown_, board_->value());
    ShowRace();
    emit RaceShown();
}

// Figures not read yet are never written out or printed as though the class had none.
QString ClassWindow::NotYet() const {
    if (!everRead_)
        return tr(
            "クラスのフォルダーをまだ読み終わっていません。読み終わってから、もう一度"
            "選んでください。");
    bool listed = false;
    for (const ClassFolder& folder : shown_.folders)
        listed = listed || folder.listed;
    if (!listed)
        return tr("クラスのフォルダーを読めないので、記録がありません。");
    return QString();
}

// What is written is what the window shows: the class chosen and the race on its board.
void ClassWindow::ExportClicked() {
    ExportFlow flow;
    flow.title = tr("クラスの記録");
    flow.dialogTitle = tr("クラスの記録を書き出す");
    flow.suggestedName = SuggestedClassExportName(watch_->Now().date());
    flow.refusal = [this] { return NotYet(); };
    flow.pathsFor = ClassExportPathsFor;
    flow.write = [this](const QStringList& paths) {
        const ClassExportOutcome outcome = ExportClass(shown_, paths);
        return ExportWritten{static_cast<bool>(outcome), OutcomeMessage(outcome, paths)};
    };
    RunExport(*this, flow, *exportFolder_, chooseFile_);
}

void ClassWindow::PrintClicked() {
    if (printer_ == nullptr)
        return;
    if (const QString notYet = NotYet(); !notYet.isEmpty()) {
        Warn(notYet);
        return;
    }
    QTextDocument document;
    LayOutClassPrintout(document, shown_, watch_->Now().date());
    const PrintOutcome outcome = printer_->Print(this, document, tr("クラスの記録"));
    if (outcome.result == PrintOutcome::Result::Failed)
        ShowPrintFailure(*this, tr("クラスの記録"),
                         tr("印刷できませんでした。%1").arg(outcome.problem), outcome);
}

void ClassWindow::Warn(const QString& text) {
    QMessageBox::warning(this, tr("クラスの記録"), text);
}
