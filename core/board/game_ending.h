// How a game came to an end, as the learning record keeps it: the rules end it cleared or
// stuck; the player leaves it for a new board or by closing the program; or the program was
// ended before it could say (killed, the power gone), and the game is interrupted.
#pragma once

enum class GameEnding { Cleared, Stuck, NewDeal, Closed, Interrupted };
