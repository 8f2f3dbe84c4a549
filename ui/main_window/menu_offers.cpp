/*
 * Sets the menu items from the session's offers, which arrive two ways: asked for when one of two
 * menus opens or BindKeys runs the callback, or carried by the OffersChanged signal.
 * OfferClassRecord stands apart and asks the file system.
 */
#include "ui/main_window/menu_offers.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QWidget>

#include <unistd.h>

#include "play/session/game_session.h"
#include "play/session/offers.h"
#include "ui/main_window/key_table.h"
#include "ui/main_window/main_menu.h"

void ShowOffers(const MainMenu& menu, const Offers& offers) {
    menu.restart->setEnabled(offers.restart);
    menu.review->setEnabled(offers.review);
    menu.pause->setEnabled(offers.pause);
    // setChecked emits toggled but not triggered, so a handler on triggered does not run.
    menu.pause->setChecked(offers.paused);
    menu.hint->setEnabled(offers.hint);
    menu.undo->setEnabled(offers.undo);
    menu.redo->setEnabled(offers.redo);
}

void OfferClassRecord(QAction& item, const QString& folder) {
    // access runs only on a named folder; a failure, as for a missing one, hides the item.
    item.setVisible(!folder.isEmpty() &&
                    access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0);
}

// The handlers hold `session` by reference, so it must outlive their last call.
void FollowOffers(QWidget& window, const MainMenu& menu, GameSession& session) {
    // The menu is copied into the handlers: it is a handful of pointers to items the window
    // owns for as long as the handlers live.
    auto show = [menu, &session] { ShowOffers(menu, session.Offered()); };
    QObject::connect(menu.startMenu, &QMenu::aboutToShow, &window, show);
    QObject::connect(menu.helpMenu, &QMenu::aboutToShow, &window, show);
    QObject::connect(&session, &GameSession::OffersChanged, &window,
                     [menu](const Offers& offers) { ShowOffers(menu, offers); });
    BindKeys(window, show);
}
