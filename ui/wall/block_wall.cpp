#include "ui/wall/block_wall.h"

#include <QWidget>

#include "core/algebra/number_text.h"
#include "play/session/game_session.h"
#include "ui/look/client_scale.h"
#include "ui/look/japanese_font.h"
#include "ui/look/twips.h"
#include "ui/wall/block_button.h"
#include "ui/wall/wall_navigation.h"

BlockWall::BlockWall(QWidget& client, QWidget& startButton, GameSession& session)
    : QObject(&client), startButton_(startButton), session_(session) {
    MakeBlocks(client);
    ConnectSession();
}

// Members 1..59 as copies of block 0, touching each other: row 0 at the bottom.
void BlockWall::MakeBlocks(QWidget& client) {
    suu[0] = new BlockButton(0, JapaneseFont(kBlockPointSize), &client);
    suu[0]->setGeometry(TwipsRect(120, 7560, 2190, 480));
    const QRect first = suu[0]->geometry();
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= 14; ++r) {
            const Int16 k = BlockIndex(c, r);
            if (k != 0) {
                suu[k] = new BlockButton(k, suu[0]->font(), &client);
                suu[k]->hide();
                suu[k]->setGeometry(first.left() + c * first.width(),
                                    first.top() - r * first.height(), first.width(),
                                    first.height());
            }
            suu[k]->SetShown(true);
            suu[k]->SetCaption(QString::fromStdU16String(NumberText(k)));
            connect(suu[k], &BlockButton::MouseDown, this, &BlockWall::Press);
            connect(suu[k], &BlockButton::KeyDown, this, &BlockWall::KeyPress);
            connect(suu[k], &BlockButton::ArrowKey, this, &BlockWall::Step);
        }
    }
}

void BlockWall::ConnectSession() {
    connect(&session_, &GameSession::BlockCaptionChanged, this,
            [this](Int16 k, const QString& text) { suu[k]->SetCaption(text); });
    connect(&session_, &GameSession::BlockBoldChanged, this,
            [this](Int16 k, bool on) { suu[k]->SetBold(on); });
    connect(&session_, &GameSession::BlockItalicChanged, this,
            [this](Int16 k, bool on) { suu[k]->SetItalic(on); });
    connect(&session_, &GameSession::BlockUnderlineChanged, this,
            [this](Int16 k, bool on) { suu[k]->SetUnderline(on); });
    connect(&session_, &GameSession::BlockShownChanged, this, &BlockWall::SetShown);
    connect(&session_, &GameSession::FocusWanted, this, &BlockWall::FocusAfterMove);
}

QList<QWidget*> BlockWall::Blocks() const {
    QList<QWidget*> blocks;
    for (int k = 0; k <= 59; ++k)
        blocks.append(suu[k]);
    return blocks;
}

void BlockWall::SetTabOrder(QWidget* before, QWidget* after) {
    QWidget* previous = before;
    for (int k = 0; k <= 59; ++k) {
        QWidget::setTabOrder(previous, suu[k]);
        previous = suu[k];
    }
    QWidget::setTabOrder(previous, after);
}

void BlockWall::FollowScale(ClientScale& scale) {
    for (int k = 0; k <= 59; ++k)
        scale.Place(suu[k], suu[k]->geometry());
    connect(&scale, &ClientScale::FactorChanged, this, [this](double factor) {
        for (int k = 0; k <= 59; ++k)
            suu[k]->SetScale(factor);
    });
}

void BlockWall::RunFromKeys(const std::function<void()>& command) {
    auto* onWall = qobject_cast<BlockButton*>(startButton_.window()->focusWidget());
    keyPressedBlock_ = onWall != nullptr && onWall->ShowsFocusFrame() ? onWall->Index() : -1;
    command();
    keyPressedBlock_ = -1;
}

void BlockWall::Press(Int16 k) {
    session_.PressBlock(k);
}

// The same press as the mouse's; only where the focus goes after a move differs.
void BlockWall::KeyPress(Int16 k) {
    keyPressedBlock_ = k;
    session_.PressBlock(k);
    keyPressedBlock_ = -1;
}

void BlockWall::Step(Int16 k, int dCol, int dRow) {
    const Int16 next = NextBlockInDirection(k, dCol, dRow, [this](Int16 j) { return ShownAt(j); });
    if (next != k)
        suu[next]->FocusFromKeyboard();
}

bool BlockWall::ShownAt(Int16 k) const {
    return !suu[k]->isHidden();
}

// A block that vanishes with the focus (a move, or a deal of fewer rows) hands it to the
// start button, never along the tab order to 終了; after a move from the keys the focus
// comes back to the wall.
void BlockWall::SetShown(Int16 k, bool shown) {
    if (!shown && suu[k]->hasFocus())
        startButton_.setFocus(Qt::OtherFocusReason);
    suu[k]->SetShown(shown);
}

// After a move made from the keyboard the player stays on the wall, on the block now in
// the cell pressed or the nearest one, so that play goes on without the mouse; once the
// wall is empty, and after a mouse move, the focus goes to the start button.
void BlockWall::FocusAfterMove() {
    if (keyPressedBlock_ >= 0) {
        const Int16 k = NearestShownBlock(keyPressedBlock_, [this](Int16 j) { return ShownAt(j); });
        if (k >= 0) {
            suu[k]->FocusFromKeyboard();
            return;
        }
    }
    startButton_.setFocus(Qt::OtherFocusReason);
}
