// Checks a freshly dealt board against every rule of the deal, working the numbers of each
// group back from its group arrays and the texts from those numbers.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "tests/support/fakes.h"

// A plain deal follows the expression form in force; a review board mixes forms, and takes
// mixed mode's range and rules whatever the form in force.
enum class DealtAs { Plain, Review };

// Everything wrong with a deal in expression form `form`, one line each; empty when the deal
// is sound.
std::vector<std::string> DealFaults(const Board& board, Int16 form, const RecordingWindow& window,
                                    DealtAs dealtAs = DealtAs::Plain);

// The faults as one message for a failed expectation.
std::string Joined(const std::vector<std::string>& faults);

// One level and expression form, for suites that run over every pair of them.
struct Setting {
    Int16 level;
    Int16 form;
};

inline std::ostream& operator<<(std::ostream& out, const Setting& s) {
    return out << "level " << s.level << " form " << s.form;
}

// Every level 1..4 with every form 0..4.
std::vector<Setting> AllSettings();

// A test name for a setting: "level3_form4".
std::string SettingName(const Setting& s);
