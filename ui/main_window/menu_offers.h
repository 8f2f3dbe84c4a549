// The menus' enabled items and the pause's check mark from what the session offers: when a
// menu opens, before a key is matched, and whenever the session tells of a change.
#pragma once

class GameSession;
class QAction;
class QString;
class QWidget;
struct MainMenu;
struct Offers;

void ShowOffers(const MainMenu& menu, const Offers& offers);

// The class window's item is there only with a class folder this user may list: a teacher
// of the folder's group, never a pupil, who may only make their own file in it.
void OfferClassRecord(QAction& item, const QString& folder);

// Keeps the menus of `window` showing what `session` offers, and binds the key table's keys
// to its items, each live only while its item is offered.
void FollowOffers(QWidget& window, const MainMenu& menu, GameSession& session);
