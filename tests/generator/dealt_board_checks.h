// Checks a freshly dealt board against every rule of the deal, working the numbers of each
// group back from its group arrays and the texts from those numbers.
#pragma once

#include <string>
#include <vector>

#include "core/board.h"
#include "tests/support/fakes.h"

// Everything wrong with the deal, one line each; empty when the deal is sound.
std::vector<std::string> DealFaults(const Board& board, const Module1& module1,
                                    const RecordingWindow& window);

// The faults as one message for a failed expectation.
std::string Joined(const std::vector<std::string>& faults);
