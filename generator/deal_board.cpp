#include "generator/deal_board.h"

#include <cstdlib>

void DealBoard(GameContext&) {
    std::abort();
}
