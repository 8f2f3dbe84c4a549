#include "ui/main_window/key_table.h"

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

const KeyRow kKeyTable[] = {
    {"assignment", QKeySequence::UnknownKey, {"Ctrl+Shift+A"}},  // 先生の課題
    {"newGame", QKeySequence::New, {"Ctrl+N"}},                  // 開始
    {"review", QKeySequence::UnknownKey, {"Ctrl+Shift+N"}},      // 復習
    {"restart", QKeySequence::UnknownKey, {"F5"}},               // 再開
    {"pause", QKeySequence::UnknownKey, {"P", "Pause"}},         // 一時停止
    {"rankingList", QKeySequence::UnknownKey, {"Ctrl+H"}},       // 一覧
    {"learningRecord", QKeySequence::UnknownKey, {"Ctrl+R"}},    // 学習の記録…
    {"exit", QKeySequence::Quit, {"Ctrl+Q"}},                    // 終了
    {"hint", QKeySequence::UnknownKey, {"H"}},                   // サーチ
    {"undo", QKeySequence::Undo, {"Ctrl+Z"}},                    // １つ前
    {"redo", QKeySequence::Redo, {"Ctrl+Shift+Z", "Ctrl+Y"}},    // やり直し
    {"instructions", QKeySequence::HelpContents, {"F1"}},        // 説明
    // Ctrl+= as well as Ctrl++: on most keyboards "+" is a shifted key.
    {"zoomIn", QKeySequence::ZoomIn, {"Ctrl++", "Ctrl+="}},  // 拡大
    {"zoomOut", QKeySequence::ZoomOut, {"Ctrl+-"}},          // 縮小
    {"actualSize", QKeySequence::UnknownKey, {"Ctrl+0"}},    // 標準の大きさ
    {"fullScreen", QKeySequence::FullScreen, {"F11"}},       // 全画面
};
const int kKeyTableRows = static_cast<int>(std::size(kKeyTable));

namespace {

// Qt offers every key first to the control with the focus as a ShortcutOverride and only
// then matches it against the window's keys; the event reaches the window itself unless a
// control claims the key.
class OfferWatch : public QObject {
  public:
    OfferWatch(QWidget& window, std::function<void()> workOutOffers)
        : QObject(&window), workOutOffers_(std::move(workOutOffers)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride)
            workOutOffers_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> workOutOffers_;
};

}  // namespace

QList<QKeySequence> KeysOf(const KeyRow& row) {
    QList<QKeySequence> keys;
    if (row.desktop != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(row.desktop);
    for (const char* key : row.keys) {
        if (key == nullptr)
            continue;
        const QKeySequence sequence(QLatin1String(key), QKeySequence::PortableText);
        if (!keys.contains(sequence))
            keys.append(sequence);
    }
    return keys;
}

void BindKeys(QWidget& window, std::function<void()> workOutOffers) {
    for (int i = 0; i < kKeyTableRows; ++i) {
        if (auto* action = window.findChild<QAction*>(QLatin1String(kKeyTable[i].item)))
            action->setShortcuts(KeysOf(kKeyTable[i]));
    }
    window.installEventFilter(new OfferWatch(window, std::move(workOutOffers)));
}
