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
    return QCoreApplication::translate("MainMenu", source);
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, const QFont& font) {
    QMenu* menu = bar.addMenu(Caption(caption));
    menu->setObjectName(QLatin1String(name));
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

    m.m1 = AddMenu(bar, "m1", QT_TRANSLATE_NOOP("MainMenu", "スタート"), font);
    m.m1a = AddItem(*m.m1, QStringLiteral("m1a"), QT_TRANSLATE_NOOP("MainMenu", "開始"));
    m.m1e = AddItem(*m.m1, QStringLiteral("m1e"), QT_TRANSLATE_NOOP("MainMenu", "番号で開始…"));
    m.m1h = AddItem(*m.m1, QStringLiteral("m1h"), QT_TRANSLATE_NOOP("MainMenu", "復習"));
    m.m1b = AddItem(*m.m1, QStringLiteral("m1b"), QT_TRANSLATE_NOOP("MainMenu", "再開"));
    m.m1g = AddItem(*m.m1, QStringLiteral("m1g"), QT_TRANSLATE_NOOP("MainMenu", "一時停止"));
    m.m1g->setCheckable(true);
    m.s1 = AddSeparator(*m.m1, "s1");
    m.m1c = AddItem(*m.m1, QStringLiteral("m1c"), QT_TRANSLATE_NOOP("MainMenu", "一覧"));
    m.m1f = AddItem(*m.m1, QStringLiteral("m1f"), QT_TRANSLATE_NOOP("MainMenu", "学習の記録…"));
    m.m1i = AddItem(*m.m1, QStringLiteral("m1i"), QT_TRANSLATE_NOOP("MainMenu", "クラスの記録…"));
    m.m1i->setVisible(false);
    m.m1j = AddItem(*m.m1, QStringLiteral("m1j"), QT_TRANSLATE_NOOP("MainMenu", "練習プリント…"));
    m.s2 = AddSeparator(*m.m1, "s2");
    m.m1d = AddItem(*m.m1, QStringLiteral("m1d"), QT_TRANSLATE_NOOP("MainMenu", "終了"));

    m.m2 = AddMenu(bar, "m2", QT_TRANSLATE_NOOP("MainMenu", "レベル"), font);
    for (int i = 0; i <= 3; ++i)
        m.kyu[i] = AddCheckItem(*m.m2, QStringLiteral("kyu_%1").arg(i), LevelText(i + 1));
    m.s4 = AddSeparator(*m.m2, "s4");
    m.m2a = AddCheckItem(*m.m2, QStringLiteral("m2a"),
                         Caption(QT_TRANSLATE_NOOP("MainMenu", "解ける盤面だけ")));

    m.m4 = AddMenu(bar, "m4", QT_TRANSLATE_NOOP("MainMenu", "式の形"), font);
    for (int i = 0; i <= 4; ++i)
        m.en[i] = AddCheckItem(*m.m4, QStringLiteral("en_%1").arg(i), FormText(i));

    m.m5 = AddMenu(bar, "m5", QT_TRANSLATE_NOOP("MainMenu", "ヘルプ"), font);
    m.m5a = AddItem(*m.m5, QStringLiteral("m5a"), QT_TRANSLATE_NOOP("MainMenu", "サーチ"));
    m.m5b = AddItem(*m.m5, QStringLiteral("m5b"), QT_TRANSLATE_NOOP("MainMenu", "１つ前"));
    m.m5e = AddItem(*m.m5, QStringLiteral("m5e"), QT_TRANSLATE_NOOP("MainMenu", "やり直し"));
    m.s3 = AddSeparator(*m.m5, "s3");
    m.m5c = AddItem(*m.m5, QStringLiteral("m5c"), QT_TRANSLATE_NOOP("MainMenu", "説明"));
    m.s5 = AddSeparator(*m.m5, "s5");
    m.m5d =
        AddItem(*m.m5, QStringLiteral("m5d"), QT_TRANSLATE_NOOP("MainMenu", "間違いを知らせる"));
    m.m5d->setCheckable(true);
    return m;
}
