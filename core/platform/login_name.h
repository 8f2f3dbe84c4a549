// The player's login name, as the system knows the user the game runs as: the name a class's
// record and ranking know a pupil by.
#pragma once

#include <string>

// The name of the effective user in the system's user database, else $USER; empty when
// neither gives one.
std::string LoginName();
