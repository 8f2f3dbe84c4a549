// The game's message boxes are wide enough for their titles: the box sizes itself to its
// text, and a desktop's title bar cuts a longer title ("Well done" shown as "We... one").
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <string>

#include "core/rules/check_board.h"
#include "play/results/results_service.h"
#include "tests/ranking/ranking_fixtures.h"
#include "tests/ui/language/language_fixture.h"
#include "tests/ui/modal_answerer.h"
#include "texts/core_texts.h"
#include "ui/look/japanese_font.h"
#include "ui/look/warning_box.h"
#include "ui/results/results_window.h"

namespace {

// What a desktop's title bar needs: the title in a bold face of about 11 pt, beside the
// window's icon and its three buttons, each as wide as the bar is high, up to 32 pixels.
int TitleBarWidth(const QString& title) {
    QFont face = JapaneseFont(11);
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(title) + 4 * 32 + 16;
}

class MessageBoxTitleTest : public testing::TestWithParam<Language> {
  public:
    void SetUp() override { language.emplace(GetParam()); }

    // The width of the next modal box the call opens, with its title.
    void Expect(const std::string& what, const std::function<void()>& open) {
        SCOPED_TRACE(what);
        ModalAnswerer answerer;
        int width = 0;
        answerer.whileOpen = [&](QWidget& modal) { width = modal.width(); };
        open();
        ASSERT_EQ(answerer.seen.size(), 1u);
        const QString title = answerer.seen[0].title;
        EXPECT_GE(width, TitleBarWidth(title)) << title.toStdString();
    }

    std::optional<ScopedLanguage> language;
    QWidget owner;
};

INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxTitleTest,
                         testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param); });

TEST_P(MessageBoxTitleTest, EachBoxHoldsItsTitle) {
    for (GameEnd end : {GameEnd::Cleared, GameEnd::Stuck}) {
        const EndMessage message = MessageFor(end);
        Expect("end of a game",
               [&] { ShowWarning(owner, CoreText(message.title), CoreText(message.text)); });
    }
    ScratchDir scratch;
    ResultsService run(scratch.Path());
    ResultsWindow results(run.ShowList(3, 0, 0));
    Expect("the ranking's reset, asked first",
           [&] { results.findChild<QPushButton*>(QStringLiteral("clearButton"))->click(); });

    ShowRecordDamaged(owner);
    auto* notice = owner.findChild<QMessageBox*>(QStringLiteral("recordDamagedNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_GE(notice->width(), TitleBarWidth(notice->windowTitle()));
    notice->close();
}

}  // namespace
