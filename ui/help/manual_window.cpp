#include "ui/help/manual_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/look/japanese_font.h"
#include "ui/look/view_scale.h"

namespace {

// A page about as wide as the game's window, and taller, for reading a good many lines.
constexpr QSize kDesignSize(600, 680);
constexpr double kPagePointSize = 12;  // a size read at length with ease, 16 pixels
constexpr double kToolsPointSize = 9;  // as the menus
constexpr int kPageMargin = 8;         // pixels around the page's text

// Where the library of the pages puts them (ui/CMakeLists.txt).
QString ContentsPath(const QString& language) {
    return QStringLiteral(":/manual/%1/index.html").arg(language);
}

}  // namespace

QString ManualWindow::PagesLanguage() {
    const QString language = QCoreApplication::translate(
        "ManualWindow", "ja", "the folder of the manual's pages in this translation's language");
    return QFile::exists(ContentsPath(language)) ? language : QStringLiteral("ja");
}

QUrl ManualWindow::ContentsOf(const QString& language) {
    return QUrl(QLatin1String("qrc") + ContentsPath(language));
}

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    MakeControls();
    browser_->setSource(ContentsOf(PagesLanguage()));
}

void ManualWindow::MakeControls() {
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("使い方"));
    tools_ = new QToolBar(this);
    tools_->setObjectName(QStringLiteral("tools"));
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("pages"));
    browser_->setOpenExternalLinks(true);
    // Lines of Japanese read more easily a little apart; the pages set no spacing of their own.
    browser_->document()->setDefaultStyleSheet(QStringLiteral("p, li { line-height: 130%; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools_);
    layout->addWidget(browser_);

    QAction* back = AddTool("back", tr("戻る"), QKeySequence(Qt::ALT | Qt::Key_Left));
    QAction* forward = AddTool("forward", tr("進む"), QKeySequence(Qt::ALT | Qt::Key_Right));
    QAction* contents = AddTool("contents", tr("目次"), QKeySequence(Qt::ALT | Qt::Key_Home));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(contents, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &ManualWindow::PageShown);
}

// A tool on the bar, its key live wherever the focus is in the window and named in its tip.
QAction* ManualWindow::AddTool(const char* name, const QString& caption, const QKeySequence& key) {
    QAction* action = tools_->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
    addAction(action);
    return action;
}

// The window is named by the page it shows; a page comes with the margin of its own.
void ManualWindow::PageShown() {
    browser_->document()->setDocumentMargin(pageMargin_);
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("使い方") : title);
}

bool ManualWindow::SetScale(double factor) {
    browser_->setFont(JapaneseFont(ScaledPointSize(kPagePointSize, factor)));
    pageMargin_ = ScaledPixels(kPageMargin, factor);
    browser_->document()->setDocumentMargin(pageMargin_);
    tools_->setFont(JapaneseFont(ScaledPointSize(kToolsPointSize, factor)));
    if (factor == sizedFor_)
        return false;
    sizedFor_ = factor;
    resize(ScaledSize(kDesignSize, factor));
    return true;
}

void ManualWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
