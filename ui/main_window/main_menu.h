// The menu bar of the main window: the items in their order, with their captions and
// separators, each object named as the handlers and tests know it (newGame, kyu_2, en_4).
#pragma once

#include "core/board/bounded_array.h"

class QAction;
class QFont;
class QMenu;
class QMenuBar;

struct MainMenu {
    QMenu* startMenu = nullptr;     // スタート
    QAction* assignment = nullptr;  // 先生の課題: shown only while a teacher's assignment is set
    QAction* newGame = nullptr;
    QAction* dealByNumber = nullptr;  // 番号で開始…: a board chosen by its number
    QAction* review = nullptr;        // 復習: a board dealt from what the pupil gets wrong
    QAction* restart = nullptr;
    QAction* pause = nullptr;  // 一時停止: pause, a check item
    QAction* listsSeparator = nullptr;
    QAction* rankingList = nullptr;
    QAction* learningRecord = nullptr;  // 学習の記録…: the statistics of the learning record
    QAction* classRecord = nullptr;  // クラスの記録…: the class window, shown only to a teacher
    QAction* practiceSheet = nullptr;  // 練習プリント…: a sheet of the expressions missed lately
    QAction* exitSeparator = nullptr;
    QAction* exit = nullptr;
    QMenu* levelMenu = nullptr;  // レベル
    BoundedArray<QAction*, 0, 3> levels{};
    QAction* clearableSeparator = nullptr;
    QAction* clearableOnly = nullptr;  // 解ける盤面だけ: deal only boards that can be cleared
    QMenu* formMenu = nullptr;         // 式の形
    BoundedArray<QAction*, 0, 4> forms{};
    QMenu* helpMenu = nullptr;  // ヘルプ
    QAction* hint = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;  // やり直し: redo
    QAction* instructionsSeparator = nullptr;
    QAction* instructions = nullptr;
    QAction* manual = nullptr;  // 使い方: the game's manual, a browser of its pages
    QAction* explainSeparator = nullptr;
    QAction* explainMistakes = nullptr;  // 間違いを知らせる: explain a withdrawn pick
};

// Fills the bar as designed: no item checked or disabled, no shortcut keys (the key table
// binds them afterwards). The level, expression-form and pause items are checkable; their
// marks are set by the window's handlers.
MainMenu BuildMainMenu(QMenuBar& bar, const QFont& font);
