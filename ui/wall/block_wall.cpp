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
    buttons_[0] = new BlockButton(0, JapaneseFont(kBlockPointSize), &client);
    buttons_[0]->setGeometry(TwipsRect(120, 7560, 2190, 480));
    const QRect first = buttons_[0]->geometry();
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= 14; ++r) {
            const Int16 k = BlockIndex(c, r);
            if (k != 0) {
                buttons_[k] = new BlockButton(k, buttons_[0]->font(), &client);
                buttons_[k]->hide();
                buttons_[k]->setGeometry(first.left() + c * first.width(),
                                         first.top() - r * first.height(), first.width(),
                                         first.height());
            }
            buttons_[k]->SetShown(true);
            buttons_[k]->SetCaption(QString::fromStdU16String(NumberText(k)));
            connect(buttons_[k], &BlockButton::MouseDown, this, &BlockWall::Press);
            connect(buttons_[k], &BlockButton::KeyDown, this, &BlockWall::KeyPress);
            connect(buttons_[k], &BlockButton::ArrowKey, this, &BlockWall::Step);
        }
    }
}

void BlockWall::ConnectSession() {
    connect(&session_, &GameSession::BlockCaptionChanged, this,
            [this](Int16 k, const QString& text) { buttons_[k]->SetCaption(text); });
    connect(&session_, &GameSession::BlockBoldChanged, this,
            [this](Int16 k, bool on) { buttons_[k]->SetBold(on); });
    connect(&session_, &GameSession::BlockItalicChanged, this,
            [this](Int16 k, bool on) { buttons_[k]->SetItalic(on); });
    connect(&session_, &GameSession::BlockUnderlineChanged, this,
            [this](Int16 k, bool on) { buttons_[k]->SetUnderline(on); });
    connect(&session_, &GameSession::BlockShownChanged, this, &BlockWall::SetShown);
    connect(&session_, &GameSession::FocusWanted, this, &BlockWall::FocusAfterMove);
}

QList<QWidget*> BlockWall::Blocks() const {
    QList<QWidget*> blocks;
    for (int k = 0; k <= 59; ++k)
        blocks.append(buttons_[k]);
    return blocks;
}

void BlockWall::SetTabOrder(QWidget* before, QWidget* after) {
    QWidget* previous = before;
    for (int k = 0; k <= 59; ++k) {
        QWidget::setTabOrder(previous, buttons_[k]);
        previous = buttons_[k];
    }
    QWidget::setTabOrder(previous, after);
}

void BlockWall::FollowScale(ClientScale& scale) {
    for (int k = 0; k <= 59; ++k)
        scale.Place(buttons_[k], buttons_[k]->geometry());
    connect(&scale, &ClientScale::FactorChanged, this, [this](double factor) {
        for (int k = 0; k <= 59; ++k)
            buttons_[k]->SetScale(factor);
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
        buttons_[next]->FocusFromKeyboard();
}

bool BlockWall::ShownAt(Int16 k) const {
    return !buttons_[k]->isHidden();
}

// A block that vanishes with the focus (a move, or a deal of fewer rows) hands it to the
// start button, never along the tab order to 終了; after a move from the keys the focus
// comes back to the wall.
void BlockWall::SetShown(Int16 k, bool shown) {
    if (!shown && buttons_[k]->hasFocus())
        startButton_.setFocus(Qt::OtherFocusReason);
    buttons_[k]->SetShown(shown);
}

// After a move made from the keyboard the player stays on the wall, on the block now in
// the cell pressed or the nearest one, so that play goes on without the mouse; once the
// wall is empty, and after a mouse move, the focus goes to the start button.
void BlockWall::FocusAfterMove() {
    if (keyPressedBlock_ >= 0) {
        const Int16 k = NearestShownBlock(keyPressedBlock_, [this](Int16 j) { return ShownAt(j); });
        if (k >= 0) {
            buttons_[k]->FocusFromKeyboard();
            return;
        }
    }
    startButton_.setFocus(Qt::OtherFocusReason);
}
