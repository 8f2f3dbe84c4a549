// The menu bar of the main window: the items in their order, with their captions and
// separators, each object named as the handlers and tests know it (m1a, kyu_2, en_4).
#pragma once

#include "core/board/bounded_array.h"

class QAction;
class QFont;
class QMenu;
class QMenuBar;

struct MainMenu {
    QMenu* m1 = nullptr;  // スタート
    QAction* m1a = nullptr;
    QAction* m1e = nullptr;  // 番号で開始…: a board chosen by its number
    QAction* m1h = nullptr;  // 復習: a board dealt from what the pupil gets wrong
    QAction* m1b = nullptr;
    QAction* m1g = nullptr;  // 一時停止: pause, a check item
    QAction* s1 = nullptr;
    QAction* m1c = nullptr;
    QAction* m1f = nullptr;  // 学習の記録…: the statistics of the learning record
    QAction* m1i = nullptr;  // クラスの記録…: the class window, shown only to a teacher
    QAction* m1j = nullptr;  // 練習プリント…: a sheet of the expressions missed lately
    QAction* s2 = nullptr;
    QAction* m1d = nullptr;
    QMenu* m2 = nullptr;  // レベル
    BoundedArray<QAction*, 0, 3> kyu{};
    QAction* s4 = nullptr;
    QAction* m2a = nullptr;  // 解ける盤面だけ: deal only boards that can be cleared
    QMenu* m4 = nullptr;     // 式の形
    BoundedArray<QAction*, 0, 4> en{};
    QMenu* m5 = nullptr;  // ヘルプ
    QAction* m5a = nullptr;
    QAction* m5b = nullptr;
    QAction* m5e = nullptr;  // やり直し: redo
    QAction* s3 = nullptr;
    QAction* m5c = nullptr;
    QAction* s5 = nullptr;
    QAction* m5d = nullptr;  // 間違いを知らせる: explain a withdrawn pick
};

// Fills the bar as designed: no item checked or disabled, no shortcut keys (the key table
// binds them afterwards). The level, expression-form and pause items are checkable; their
// marks are set by the window's handlers.
MainMenu BuildMainMenu(QMenuBar& bar, const QFont& font);
