// The game's manual: its pages (manual_pages.h) in a browser window of its own with a way
// back, forward and to the contents. Modeless; Escape and the frame's close control only
// hide it, on the page the player left it at.
#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
class QKeyEvent;
class QTextBrowser;
class QToolBar;

class ManualWindow : public QWidget {
    Q_OBJECT

  public:
    // A window of its own over `parent`, on the contents of the pages in the game's language.
    explicit ManualWindow(QWidget* parent = nullptr);

    // The contents page of the manual in a language ("ja", "en").
    static QUrl ContentsOf(const QString& language);
    // The language of the pages: the one the installed translation names, Japanese without.
    static QString PagesLanguage();

    // Draws the pages at `factor` of their design size. The window takes its design size at
    // the factor when the factor differs from the last one; otherwise it keeps the size the
    // player gave it. Returns whether it took a new size.
    bool SetScale(double factor);

    QTextBrowser& Browser() const { return *browser_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MakeControls();
    QAction* AddTool(const char* name, const QString& caption, const QKeySequence& key);
    void PageShown();

    QToolBar* tools_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    double sizedFor_ = 0;  // the factor of the window's size; none yet
    int pageMargin_ = 8;   // pixels around the page's text at that factor
};
