/*
 * Builds the main window's menu bar and returns pointers to its menus and items. Each caption is a
 * Japanese source text looked up in the translation as its item is made, except the level and form
 * names, which arrive as finished text. The object names are a contract with other code: BindKeys
 * finds items by them, so renaming one here without its row in the key table silently loses its
 * keys. Qt owns the menus and actions through the bar, and the returned pointers last only as long
 * as they do.
 */
#include "ui/main_window/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>

#include "texts/game_words.h"

namespace {

// Captions come as their Japanese sources and are shown translated.
QString Caption(const char* source) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below. Those marks only let
    // the translation tools find the texts and return them unchanged; the lookup happens here.
    return QCoreApplication::translate("MainMenu", source);
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, const QFont& font) {
    QMenu* menu = bar.addMenu(Caption(caption));
    menu->setObjectName(QLatin1String(name));
    // Set on each menu as well as on the bar, because a popup is a window and does not inherit its
    // parent's font.
    menu->setFont(font);
    return menu;
}

QAction* AddItem(QMenu& menu, const QString& name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* AddSeparator(QMenu& menu, const char* name) {
    QAction* action = menu.addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

// Chosen for a bare literal, which it translates before passing it on. A QString caption goes to
// the overload above and is shown as it stands.
QAction* AddItem(QMenu& menu, const QString& name, const char* caption) {
    return AddItem(menu, name, Caption(caption));
}

QAction* AddCheckItem(QMenu& menu, const QString& name, const QString& caption) {
    QAction* action = AddItem(menu, name, caption);
    action->setCheckable(true);
    return action;
}

}  // namespace

MainMenu BuildMainMenu(QMenuBar& bar, const QFont& font) {
    bar.setFont(font);
    MainMenu m;

    m.startMenu = AddMenu(bar, "startMenu", QT_TRANSLATE_NOOP("MainMenu", "スタート"), font);
    m.assignment = AddItem(*m.startMenu, QStringLiteral("assignment"),
                           QT_TRANSLATE_NOOP("MainMenu", "先生の課題"));
    // Hidden until there is something to offer: FollowAssignment shows the item while the watch
    // has an assignment.
    m.assignment->setVisible(false);
    m.newGame =
        AddItem(*m.startMenu, QStringLiteral("newGame"), QT_TRANSLATE_NOOP("MainMenu", "開始"));
    m.dealByNumber = AddItem(*m.startMenu, QStringLiteral("dealByNumber"),
                             QT_TRANSLATE_NOOP("MainMenu", "番号で開始…"));
    m.review =
        AddItem(*m.startMenu, QStringLiteral("review"), QT_TRANSLATE_NOOP("MainMenu", "復習"));
    m.restart =
        AddItem(*m.startMenu, QStringLiteral("restart"), QT_TRANSLATE_NOOP("MainMenu", "再開"));
    m.pause =
        AddItem(*m.startMenu, QStringLiteral("pause"), QT_TRANSLATE_NOOP("MainMenu", "一時停止"));
    // Checkable, so the item can carry a tick for its state; clicking it flips the tick before its
    // signal is handled.
    m.pause->setCheckable(true);
    m.listsSeparator = AddSeparator(*m.startMenu, "listsSeparator");
    m.rankingList =
        AddItem(*m.startMenu, QStringLiteral("rankingList"), QT_TRANSLATE_NOOP("MainMenu", "一覧"));
    m.learningRecord = AddItem(*m.startMenu, QStringLiteral("learningRecord"),
                               QT_TRANSLATE_NOOP("MainMenu", "学習の記録…"));
    m.classRecord = AddItem(*m.startMenu, QStringLiteral("classRecord"),
                            QT_TRANSLATE_NOOP("MainMenu", "クラスの記録…"));
    // Hidden at first, as no class folder is known while the menu is being built.
    m.classRecord->setVisible(false);
    m.practiceSheet = AddItem(*m.startMenu, QStringLiteral("practiceSheet"),
                              QT_TRANSLATE_NOOP("MainMenu", "練習プリント…"));
    m.exitSeparator = AddSeparator(*m.startMenu, "exitSeparator");
    m.exit = AddItem(*m.startMenu, QStringLiteral("exit"), QT_TRANSLATE_NOOP("MainMenu", "終了"));

    m.levelMenu = AddMenu(bar, "levelMenu", QT_TRANSLATE_NOOP("MainMenu", "レベル"), font);
    // The index runs from 0 and the level from 1, so level_0 shows LevelText(1) and level_3 shows
    // LevelText(4). No action group is made here, so ticking one level does not untick the others
    // by itself.
    for (int i = 0; i <= 3; ++i)
        m.levels[i] =
            AddCheckItem(*m.levelMenu, QStringLiteral("level_%1").arg(i), LevelText(i + 1));
    m.clearableSeparator = AddSeparator(*m.levelMenu, "clearableSeparator");
    // Translated on the spot, because AddCheckItem takes finished text and has no overload for
    // sources.
    m.clearableOnly = AddCheckItem(*m.levelMenu, QStringLiteral("clearableOnly"),
                                   Caption(QT_TRANSLATE_NOOP("MainMenu", "解ける盤面だけ")));

    m.formMenu = AddMenu(bar, "formMenu", QT_TRANSLATE_NOOP("MainMenu", "式の形"), font);
    // Unlike the levels, forms count from 0 in both places: form_0 shows FormText(0) and form_4
    // shows FormText(4).
    for (int i = 0; i <= 4; ++i)
        m.forms[i] = AddCheckItem(*m.formMenu, QStringLiteral("form_%1").arg(i), FormText(i));

    m.helpMenu = AddMenu(bar, "helpMenu", QT_TRANSLATE_NOOP("MainMenu", "ヘルプ"), font);
    m.hint = AddItem(*m.helpMenu, QStringLiteral("hint"), QT_TRANSLATE_NOOP("MainMenu", "サーチ"));
    m.undo = AddItem(*m.helpMenu, QStringLiteral("undo"), QT_TRANSLATE_NOOP("MainMenu", "１つ前"));
    m.redo =
        AddItem(*m.helpMenu, QStringLiteral("redo"), QT_TRANSLATE_NOOP("MainMenu", "やり直し"));
    m.instructionsSeparator = AddSeparator(*m.helpMenu, "instructionsSeparator");
    m.instructions =
        AddItem(*m.helpMenu, QStringLiteral("instructions"), QT_TRANSLATE_NOOP("MainMenu", "説明"));
    m.manual =
        AddItem(*m.helpMenu, QStringLiteral("manual"), QT_TRANSLATE_NOOP("MainMenu", "使い方"));
    m.explainSeparator = AddSeparator(*m.helpMenu, "explainSeparator");
    m.explainMistakes = AddItem(*m.helpMenu, QStringLiteral("explainMistakes"),
                                QT_TRANSLATE_NOOP("MainMenu", "間違いを知らせる"));
    m.explainMistakes->setCheckable(true);
    return m;
}
