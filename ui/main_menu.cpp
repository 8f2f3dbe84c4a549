/*
 * Fills a menu bar with four menus and hands back a MainMenu of pointers to them and their items.
 * BuildMainMenu works from left to right and top to bottom, so the order of its calls is the order
 * on screen. Qt owns what is made here, the bar its menus and each menu its actions, so the
 * pointers are good only while the bar lives. Nothing is connected or ticked here; the caller does
 * that through the pointers or the object names.
 */
#include "ui/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>

#include "core/names.h"

namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& caption, const QFont& font) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    // A menu pops up as a window of its own, and Qt does not pass a parent's font on to windows,
    // so the bar's font alone would not reach the items.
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

QAction* AddCheckItem(QMenu& menu, const QString& name, const std::u16string& caption) {
    QAction* action = AddItem(menu, name, QString::fromStdU16String(caption));
    action->setCheckable(true);
    return action;
}

}  // namespace

MainMenu BuildMainMenu(QMenuBar& bar, const QFont& font) {
    bar.setFont(font);
    MainMenu m;

    m.m1 = AddMenu(bar, "m1", QStringLiteral("スタート"), font);
    m.m1a = AddItem(*m.m1, QStringLiteral("m1a"), QStringLiteral("開始"));
    m.m1b = AddItem(*m.m1, QStringLiteral("m1b"), QStringLiteral("再開"));
    m.m1e =
        AddItem(*m.m1, QStringLiteral("m1e"), QCoreApplication::translate("MainMenu", "一時停止"));
    m.m1e->setCheckable(true);
    m.s1 = AddSeparator(*m.m1, "s1");
    m.m1c = AddItem(*m.m1, QStringLiteral("m1c"), QStringLiteral("一覧"));
    m.s2 = AddSeparator(*m.m1, "s2");
    m.m1d = AddItem(*m.m1, QStringLiteral("m1d"), QStringLiteral("終了"));

    m.m2 = AddMenu(bar, "m2", QStringLiteral("レベル"), font);
    // Names count from 0 but levels from 1: kyu_0 shows LevelName(1) and kyu_3 shows LevelName(4).
    // The form items below use the same number for both.
    for (int i = 0; i <= 3; ++i)
        m.kyu[i] = AddCheckItem(*m.m2, QStringLiteral("kyu_%1").arg(i),
                                LevelName(static_cast<Int16>(i + 1)));
    m.s4 = AddSeparator(*m.m2, "s4");
    m.m2a = AddCheckItem(*m.m2, QStringLiteral("m2a"), u"解ける盤面だけ");

    m.m4 = AddMenu(bar, "m4", QStringLiteral("式の形"), font);
    for (int i = 0; i <= 4; ++i)
        m.en[i] =
            AddCheckItem(*m.m4, QStringLiteral("en_%1").arg(i), FormName(static_cast<Int16>(i)));

    m.m5 = AddMenu(bar, "m5", QStringLiteral("ヘルプ"), font);
    m.m5a = AddItem(*m.m5, QStringLiteral("m5a"), QStringLiteral("サーチ"));
    m.m5b = AddItem(*m.m5, QStringLiteral("m5b"), QStringLiteral("１つ前"));
    m.m5d =
        AddItem(*m.m5, QStringLiteral("m5d"), QCoreApplication::translate("MainMenu", "やり直し"));
    m.s3 = AddSeparator(*m.m5, "s3");
    m.m5c = AddItem(*m.m5, QStringLiteral("m5c"), QStringLiteral("説明"));
    return m;
}
