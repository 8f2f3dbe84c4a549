// スタート › 先生の課題 in the main window: the item shown while the watch offers an
// assignment, each new one told once without stopping the game, and the item dealing the
// assignment on offer.
#pragma once

#include <functional>

class AssignmentWatch;
class QAction;
class QWidget;
struct Assignment;

// For as long as `window` lives; `deal` is given the assignment on offer when it is chosen.
void FollowAssignment(QWidget& window, QAction& item, AssignmentWatch& watch,
                      std::function<void(const Assignment&)> deal);
