// The keys of the main window's commands in one table of menu items: shown beside the items,
// live wherever the focus is, each only while its item is offered.
#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

struct KeyRow {
    const char* item;                   // object name of the menu item
    QKeySequence::StandardKey desktop;  // the desktop's own key for it, UnknownKey if none
    const char* keys[2];                // always bound, in Qt's portable form ("Ctrl+Y")
};

// Every command with a key; a new command adds its row here.
extern const KeyRow kKeyTable[];
extern const int kKeyTableRows;

// The desktop's keys for the row first, then its own ones not among them.
QList<QKeySequence> KeysOf(const KeyRow& row);

// Binds the table's keys to the menu items of `window`. The menus work out what they offer
// only when they open; before a key of the window is matched, `workOutOffers` is run so that
// a key reaches its item exactly when the opened menu would offer it. Other windows, the
// help and results windows among them, have none of these keys.
void BindKeys(QWidget& window, std::function<void()> workOutOffers);
