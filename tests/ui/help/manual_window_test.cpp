// The manual, ヘルプ › 使い方, in both languages: it opens beside the game on the contents of
// the pages in the game's language, every link of every page leads, clicked, to a page of the
// manual and to its anchor, and the way back, forward and to the contents retraces them. Its
// pages come from a library loaded as it first opens; one that cannot be is said so.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <optional>
#include <vector>

#include "tests/ui/language/language_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "ui/help/manual_window.h"
#include "ui/look/window_placement.h"

namespace {

const QString kBuiltPages = QStringLiteral(MOJI_MANUAL_LIBRARY);

const QStringList kPages = {QStringLiteral("index.html"),   QStringLiteral("play.html"),
                            QStringLiteral("ranking.html"), QStringLiteral("record.html"),
                            QStringLiteral("sheet.html"),   QStringLiteral("teachers.html")};

struct Link {
    QString href;
    int position = 0;  // of its first character in the page
    int length = 0;
};

std::vector<Link> LinksOf(const QTextDocument& page) {
    std::vector<Link> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            // A link drawn in several fragments (a part in bold, say) is one link.
            if (!links.empty() && links.back().href == href &&
                links.back().position + links.back().length == fragment.position())
                links.back().length += fragment.length();
            else
                links.push_back({href, fragment.position(), fragment.length()});
        }
    }
    return links;
}

// Where the anchor `name` stands in the page, none when the page has no such anchor.
std::optional<int> AnchorPosition(const QTextDocument& page, const QString& name) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
        }
    }
    return std::nullopt;
}

class ManualWindowTest : public MainWindowTest, public testing::WithParamInterface<Language> {
  public:
    void SetUp() override {
        language.emplace(GetParam());
        MainWindowTest::SetUp();
        mainWindow->SetManualFolder(QFileInfo(kBuiltPages).path());
    }

  protected:
    QString Code() const { return QLatin1String(LanguageCode(GetParam())); }
    QUrl Page(const QString& name) const {
        return QUrl(QStringLiteral("qrc:/manual/%1/%2").arg(Code(), name));
    }

    ManualWindow* OpenManual() {
        Choose("helpMenu", QStringLiteral("manual"));
        auto* manual = mainWindow->findChild<ManualWindow*>();
        EXPECT_NE(manual, nullptr);
        if (manual != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(manual));
        }
        return manual;
    }

    // Clicks the link as the player does: scrolled into view, pressed and released on the
    // middle of one of its letters. False when no letter of it is where it can be clicked.
    static bool Click(QTextBrowser& browser, const Link& link) {
        QTextCursor cursor(browser.document());
        cursor.setPosition(link.position);
        browser.setTextCursor(cursor);
        browser.ensureCursorVisible();
        for (int i = 0; i < link.length; ++i) {
            cursor.setPosition(link.position + i);
            const QRect before = browser.cursorRect(cursor);
            cursor.setPosition(link.position + i + 1);
            const QRect after = browser.cursorRect(cursor);
            const QPoint middle((before.x() + after.x()) / 2, before.center().y());
            if (before.top() != after.top() || browser.anchorAt(middle) != link.href)
                continue;
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
            return true;
        }
        return false;
    }

    // The anchor's line stands at the top of the view, or the page is scrolled to its end.
    static void ExpectScrolledTo(QTextBrowser& browser, const QString& name) {
        const std::optional<int> position = AnchorPosition(*browser.document(), name);
        ASSERT_TRUE(position) << "no anchor " << name.toStdString();
        QTextCursor cursor(browser.document());
        cursor.setPosition(*position);
        const int top = browser.cursorRect(cursor).top();
        const QScrollBar* bar = browser.verticalScrollBar();
        if (bar->value() == bar->maximum() && top >= 0)
            EXPECT_LT(top, browser.viewport()->height());
        else
            EXPECT_NEAR(top, 0, 2) << "scrolled to " << bar->value();
    }

    std::optional<ScopedLanguage> language;
};

TEST_P(ManualWindowTest, OpensFromTheMenuOnTheContentsOfTheGamesLanguageBesideTheGame) {
    QAction* item = Action(QStringLiteral("manual"));
    EXPECT_EQ(item->text(), InLanguage(GetParam(), "使い方", "How to Use"));
    EXPECT_TRUE(item->shortcuts().isEmpty());
    ManualWindow* manual = OpenManual();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isWindow());
    EXPECT_EQ(manual->windowModality(), Qt::NonModal);
    EXPECT_EQ(manual->Browser().source(), Page(QStringLiteral("index.html")));
    EXPECT_EQ(manual->windowTitle(),
              InLanguage(GetParam(), "文字の式の使い方", "How to Use Letter Expressions"));
    EXPECT_DOUBLE_EQ(manual->Browser().font().pointSizeF(), 12);
    const QRect area = manual->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(manual->frameGeometry())) << "off the screen";
    // Where the screen has room beside the game, it opens there, leaving the game in view.
    if (area.width() >= mainWindow->frameGeometry().width() + manual->width() + 8) {
        EXPECT_FALSE(manual->geometry().intersects(mainWindow->geometry()));
    }

    // Chosen while open it stays as it is; put away, it comes back on the page it showed.
    manual->Browser().setSource(Page(QStringLiteral("sheet.html")));
    EXPECT_EQ(OpenManual(), manual);
    EXPECT_TRUE(manual->isVisible());
    QTest::keyClick(&manual->Browser(), Qt::Key_Escape);
    EXPECT_TRUE(manual->isHidden());
    EXPECT_EQ(OpenManual(), manual);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(manual->Browser().source(), Page(QStringLiteral("sheet.html")));
    EXPECT_TRUE(manual->close());
    EXPECT_TRUE(manual->isHidden());
    EXPECT_EQ(exits, 0);
}

TEST_P(ManualWindowTest, EveryLinkOfEveryPageLeadsToAPageOfTheManualAndItsAnchor) {
    ManualWindow* manual = OpenManual();
    ASSERT_NE(manual, nullptr);
    // Loaded as the window opened, the pages are all there.
    QDir pages(QStringLiteral(":/manual/%1").arg(Code()));
    EXPECT_EQ(pages.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), kPages);
    QTextBrowser& browser = manual->Browser();
    QStringList reached;
    for (const QString& name : kPages) {
        const QUrl page = Page(name);
        browser.setSource(page);
        const std::vector<Link> links = LinksOf(*browser.document());
        EXPECT_FALSE(links.empty()) << name.toStdString() << " leads nowhere";
        for (const Link& link : links) {
            SCOPED_TRACE((name + QStringLiteral(" → ") + link.href).toStdString());
            browser.setSource(page);
            browser.verticalScrollBar()->setValue(0);
            ASSERT_TRUE(Click(browser, link));
            const QUrl target = page.resolved(QUrl(link.href));
            ASSERT_TRUE(QFile::exists(QLatin1Char(':') + target.path())) << "no such page";
            EXPECT_EQ(browser.source().toString(), target.toString());
            EXPECT_FALSE(browser.documentTitle().isEmpty());
            if (target.hasFragment())
                ExpectScrolledTo(browser, target.fragment());
            reached.append(target.fileName());
        }
    }
    for (const QString& name : kPages)
        EXPECT_TRUE(reached.contains(name)) << "no link leads to " << name.toStdString();
}

TEST_P(ManualWindowTest, BackForwardAndContentsRetraceTheWay) {
    ManualWindow* manual = OpenManual();
    ASSERT_NE(manual, nullptr);
    QTextBrowser& browser = manual->Browser();
    auto* back = manual->findChild<QAction*>(QStringLiteral("back"));
    auto* forward = manual->findChild<QAction*>(QStringLiteral("forward"));
    auto* contents = manual->findChild<QAction*>(QStringLiteral("contents"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_EQ(back->text(), InLanguage(GetParam(), "戻る", "Back"));
    EXPECT_EQ(forward->text(), InLanguage(GetParam(), "進む", "Forward"));
    EXPECT_EQ(contents->text(), InLanguage(GetParam(), "目次", "Contents"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    const std::vector<Link> links = LinksOf(*browser.document());
    ASSERT_FALSE(links.empty());
    ASSERT_TRUE(Click(browser, links.front()));
    const QUrl first = browser.source();
    EXPECT_NE(first, Page(QStringLiteral("index.html")));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(manual->windowTitle(), browser.documentTitle());

    // The keys work wherever the focus is in the window.
    QTest::keyClick(&browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser.source(), Page(QStringLiteral("index.html")));
    EXPECT_TRUE(forward->isEnabled());
    QTest::keyClick(manual, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(browser.source(), first);
    back->trigger();
    forward->trigger();
    EXPECT_EQ(browser.source(), first);
    QTest::keyClick(&browser, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(browser.source(), Page(QStringLiteral("index.html")));
    browser.setSource(Page(QStringLiteral("ranking.html")));
    contents->trigger();
    EXPECT_EQ(browser.source(), Page(QStringLiteral("index.html")));
}

// Drawn at the game's factor when it opens, within the screen; a size the player gave it
// stays while the factor does.
TEST_P(ManualWindowTest, OpensAtTheGamesFactorWithinTheScreen) {
    SetClientFactor(2.0);
    ManualWindow* manual = OpenManual();
    ASSERT_NE(manual, nullptr);
    EXPECT_DOUBLE_EQ(manual->Browser().font().pointSizeF(), 24);
    const QRect area = manual->screen()->availableGeometry();
    const QSize frame = manual->frameGeometry().size() - manual->size();
    EXPECT_EQ(manual->size(), QSize(1200, 1360).boundedTo(area.size() - frame));
    EXPECT_TRUE(area.contains(manual->frameGeometry()));

    manual->resize(400, 300);
    manual->hide();
    OpenManual();
    EXPECT_EQ(manual->size(), QSize(400, 300));
    manual->hide();
    SetClientFactor(1.0);
    OpenManual();
    EXPECT_DOUBLE_EQ(manual->Browser().font().pointSizeF(), 12);
    EXPECT_EQ(manual->size(), QSize(600, 680).boundedTo(area.size() - frame));
    EXPECT_TRUE(area.contains(manual->frameGeometry()));
}

using ManualPagesTest = MainWindowTest;

TEST_F(ManualPagesTest, PagesThatCannotBeLoadedAreSaidSoAndTheNextChoiceTriesAgain) {
    const struct {
        const char* what;
        QString copied;  // the file put in the library's place; none: no file at all
        QByteArray bytes;
    } cases[] = {{"no library", QString(), QByteArray()},
                 {"a file that is no library", QString(), "not a library"},
                 {"another library", QStringLiteral(MOJI_PRINTING_PLUGIN), QByteArray()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString place = folder.filePath(QFileInfo(kBuiltPages).fileName());
        if (!c.copied.isEmpty()) {
            ASSERT_TRUE(QFile::copy(c.copied, place));
        }
        if (!c.bytes.isEmpty()) {
            QFile file(place);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        mainWindow->SetManualFolder(folder.path());
        ModalAnswerer answerer;
        Choose("helpMenu", QStringLiteral("manual"));
        ASSERT_EQ(answerer.seen.size(), 1U);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("使い方"));
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("使い方を開けません。")))
            << answerer.seen[0].text.toStdString();
        EXPECT_TRUE(answerer.seen[0].text.contains(QDir::toNativeSeparators(place)));
        EXPECT_EQ(mainWindow->findChild<ManualWindow*>(), nullptr);
    }
    mainWindow->SetManualFolder(QFileInfo(kBuiltPages).path());
    Choose("helpMenu", QStringLiteral("manual"));
    auto* manual = mainWindow->findChild<ManualWindow*>();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_FALSE(manual->Browser().document()->isEmpty());
}

// To the right of the game where the screen is wide enough, else to its left, else over it;
// never off the screen.
TEST(ManualPlace, BesideTheGameWhereTheScreenHasRoom) {
    const QRect area(0, 0, 1600, 1000);
    const QSize size(600, 680);
    const struct {
        const char* what;
        QRect owner;
        QRect place;
    } cases[] = {
        {"right", {100, 50, 600, 560}, {708, 50, 600, 680}},
        {"left", {900, 50, 600, 560}, {292, 50, 600, 680}},
        {"over", {500, 50, 600, 560}, {500, 0, 600, 680}},
        {"right, moved up", {100, 500, 600, 560}, {708, 320, 600, 680}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacedBeside(size, c.owner, area), c.place) << c.what;
    EXPECT_EQ(PlacedBeside(QSize(1800, 1200), QRect(100, 50, 600, 560), area), area);
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualWindowTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

}  // namespace
