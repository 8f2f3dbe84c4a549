/*
 * Audits a dealt board and the recorded window state, collecting readable faults instead of
 * stopping at the first. The counters, the cells outside play and the window are compared with
 * fixed expectations, while the cells in play are sorted by tag into per-group records. Each
 * group's numbers are then recovered and its texts rebuilt from them to find the form it was dealt
 * in. The pairwise comparison comes last because it relies on those records and forms. Small
 * helpers at the end join faults into a message and list and name the settings for parameterised
 * suites.
 */
#include "tests/generator/dealt_board_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "core/board/names.h"
#include "generator/deal/block_texts.h"

namespace {

struct Cell {
    int column;
    int row;
};

// What one group's blocks say about it.
struct DealtGroup {
    std::vector<Cell> expressions;
    std::vector<Cell> answers;
    // Filled by CheckGroup with the smaller of the two numbers in a, whatever order the board
    // keeps them in.
    Int16 a = 0, b = 0, c = 0;
    // Stays -1 until some form's texts match; CheckPair then skips the sum and product comparisons
    // for this group as the later one.
    Int16 form = -1;
};

// Meant for a single Run: groups_ and faults_ only grow, and the board and window are held by
// reference, so both must outlive the checker.
class Checker {
  public:
    Checker(const Board& board, Int16 form, const RecordingWindow& window, DealtAs dealtAs)
        : board_(board),
          form_(form),
          window_(window),
          rows_(board.rows),
          review_(dealtAs == DealtAs::Review) {}

    std::vector<std::string> Run() {
        CheckCounters();
        CheckSentinels();
        // Must run before the group checks, since it fills the block lists in groups_ that they
        // read.
        CheckCellsInPlay();
        CheckWindow();
        for (int j = 1; j <= rows_; ++j)
            CheckGroup(j);
        CheckUniqueness();
        return faults_;
    }

  private:
    bool Mixed() const { return review_ || form_ == kMixedForm; }
    int Range() const { return Mixed() ? 15 : 9; }

    void Fault(const std::string& what) { faults_.push_back(what); }
    static std::string At(int column, int row) {
        return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
    }

    void CheckCounters() {
        if (board_.moveCounter != 1)
            Fault("moveCounter " + std::to_string(board_.moveCounter));
        if (board_.pickCount != 0)
            Fault("pickCount " + std::to_string(board_.pickCount));
        // Faults are added per non-zero slot, so one entry with several leftovers is reported
        // several times.
        for (int e = 0; e <= kLastUndoEntry; ++e)
            for (int s = 0; s <= 5; ++s)
                if (board_.undoStack[e][s] != 0)
                    Fault("undo entry " + std::to_string(e) + " not cleared");
    }

    void CheckSentinels() {
        for (int column = 0; column <= 4; ++column) {
            if (board_.tagGrid[column][-1] != 0)
                Fault("row -1 written at column " + std::to_string(column));
            for (int row = 0; row <= 15; ++row) {
                // Column 4 lies wholly outside play, as do the rows from rows_ up to 15; with 3
                // rows, only rows 0 to 2 of columns 0 to 3 may hold tags.
                bool inPlay = column <= 3 && row < rows_;
                if (!inPlay && board_.tagGrid[column][row] != EMPTY)
                    Fault("sentinel " + At(column, row) + " not EMPTY");
            }
        }
    }

    void CheckCellsInPlay() {
        // Two +j and two -j blocks per group cancel out, so a complete deal adds up to 0.
        int sum = 0;
        for (int column = 0; column <= 3; ++column)
            for (int row = 0; row < rows_; ++row) {
                Int16 tag = board_.tagGrid[column][row];
                sum += tag;
                // This also guards the index into groups_. A cell with a bad tag joins no group,
                // and its dealt copies are not compared.
                if (tag == 0 || std::abs(tag) > rows_) {
                    Fault("tag " + std::to_string(tag) + " at " + At(column, row));
                    continue;
                }
                DealtGroup& g = groups_[static_cast<std::size_t>(std::abs(tag))];
                (tag > 0 ? g.expressions : g.answers).push_back({column, row});
                if (board_.dealtTags[column][row] != tag)
                    Fault("dealt tag differs at " + At(column, row));
                if (board_.dealtTexts[column][row] != board_.textGrid[column][row])
                    Fault("dealt text differs at " + At(column, row));
            }
        if (sum != 0)
            Fault("tags in play add up to " + std::to_string(sum));
    }

    void CheckWindow() {
        if (window_.timerInterval != 200)
            Fault("timer not running");
        if (window_.formCaption != FormName(form_))
            Fault("form button caption " + Utf8(window_.formCaption));
        for (int column = 0; column <= 3; ++column)
            for (int row = 0; row <= 14; ++row) {
                const FakeBlock& block = window_.blocks[BlockIndex(column, row)];
                bool inPlay = row < rows_;
                if (block.visible != inPlay)
                    Fault("visibility of block " + At(column, row));
                // Hidden blocks are judged on visibility alone; their caption and weight may be
                // left from an earlier board.
                if (!inPlay)
                    continue;
                if (block.caption != board_.textGrid[column][row])
                    Fault("caption of block " + At(column, row));
                if (block.bold != (board_.tagGrid[column][row] < 0))
                    Fault("bold of block " + At(column, row));
            }
    }

    // A and B are the roots of t^2 - (A + B) t + A B.
    std::optional<std::pair<Int16, Int16>> Factors(int sum, int product) const {
        // For sum -1 and product -6, d is 1 + 24 = 25 and the root 5, which gives -3 and 2.
        int d = sum * sum - 4 * product;
        if (d < 0)
            return std::nullopt;
        // The rounded root is squared again in whole numbers to reject what is not a perfect
        // square: sum 5 and product 5 give d = 5, root 2, and 4 is not 5.
        int root = static_cast<int>(std::lround(std::sqrt(d)));
        if (root * root != d || (sum + root) % 2 != 0)
            return std::nullopt;
        return std::make_pair(static_cast<Int16>((sum - root) / 2),
                              static_cast<Int16>((sum + root) / 2));
    }

    bool InRange(int v) const { return v != 0 && std::abs(v) <= Range(); }

    // Collects the texts an expression block may show. Both orders of the numbers are tried
    // because the sum and product do not tell which was A, and draws from the low, middle and high
    // part of the range are tried because the arrangement can depend on a draw. Orders or draws
    // that give the same text collapse in the set.
    std::set<std::u16string> ExpressionTexts(Int16 form, Int16 a, Int16 b, Int16 c) const {
        std::set<std::u16string> texts;
        for (auto [first, second] : {std::make_pair(a, b), std::make_pair(b, a)})
            for (double r : {0.0, 0.5, 0.9}) {
                ScriptedRandom random({r});
                std::u16string text = MakeExpressionText(form, first, second, c, random);
                NormalizeTerms(text, form);
                texts.insert(text);
            }
        return texts;
    }

    std::u16string AnswerText(Int16 form, Int16 a, Int16 b, Int16 c) const {
        std::u16string text = MakeAnswerText(form, a, b, c);
        NormalizeTerms(text, form);
        return text;
    }

    // Each expression block is looked up on its own, since the two blocks of a group may show
    // different arrangements. The answer has a single accepted text, so both answer blocks must
    // equal it.
    bool TextsFitForm(const DealtGroup& g, Int16 form) const {
        std::set<std::u16string> expressions = ExpressionTexts(form, g.a, g.b, g.c);
        std::u16string answer = AnswerText(form, g.a, g.b, g.c);
        for (const Cell& cell : g.expressions)
            if (expressions.count(board_.textGrid[cell.column][cell.row]) == 0)
                return false;
        for (const Cell& cell : g.answers)
            if (board_.textGrid[cell.column][cell.row] != answer)
                return false;
        return true;
    }

    void CheckGroup(int j) {
        DealtGroup& g = groups_[static_cast<std::size_t>(j)];
        std::string name = "group " + std::to_string(j);
        // Later steps index the first expression block and assume two of each kind, so a group
        // with other counts is reported and left without numbers or form.
        if (g.expressions.size() != 2 || g.answers.size() != 2) {
            Fault(name + " has " + std::to_string(g.expressions.size()) + " +j and " +
                  std::to_string(g.answers.size()) + " -j blocks");
            return;
        }
        auto factors = Factors(board_.groupSum[j], board_.groupProduct[j]);
        if (!factors) {
            Fault(name + ": sum and product of no whole numbers");
            return;
        }
        g.a = factors->first;
        g.b = factors->second;
        g.c = board_.groupConstant[j];
        // Sorting the kept pair makes the comparison independent of order: A = -1 and B = -3 have
        // sum -4 and product 3, whose roots come back as -3 and -1.
        const auto kept = std::minmax(board_.groupA[j], board_.groupB[j]);
        if (kept.first != g.a || kept.second != g.b)
            Fault(name + ": A and B kept are not the numbers of its sum and product");
        if (!InRange(g.a) || !InRange(g.b) || !InRange(g.c))
            Fault(name + ": number out of range or 0");
        // The first form whose texts fit all four blocks wins. Outside mixed mode only the form in
        // force is tried, so texts of another form end in the fault below.
        for (Int16 form = 0; form <= 3; ++form) {
            bool allowed = Mixed() || form == form_;
            if (allowed && TextsFitForm(g, form)) {
                g.form = form;
                if (board_.groupForm[j] != form)
                    Fault(name + ": form kept as " + std::to_string(board_.groupForm[j]) +
                          ", texts of form " + std::to_string(form));
                return;
            }
        }
        Fault(name + ": texts do not match its numbers, e.g. " +
              Utf8(board_.textGrid[g.expressions[0].column][g.expressions[0].row]));
    }

    // Visits each pair once with the earlier group first; the order matters because CheckPair
    // treats the two differently.
    void CheckUniqueness() {
        for (int j = 2; j <= rows_; ++j)
            for (int i = 1; i < j; ++i)
                CheckPair(i, j);
    }

    void CheckPair(int i, int j) {
        // The later group's form decides which comparison applies, whatever the earlier group's
        // form is. With form 3 neither sum nor product is compared, so several quotient groups may
        // all use A = B = 15.
        Int16 form = groups_[static_cast<std::size_t>(j)].form;
        std::string pair = "groups " + std::to_string(i) + " and " + std::to_string(j);
        if (board_.groupConstant[j] == board_.groupConstant[i])
            Fault(pair + " share C");
        if ((form == 0 || form == 1) && board_.groupSum[j] == board_.groupSum[i])
            Fault(pair + " share A + B");
        if (form == 2 && board_.groupProduct[j] == board_.groupProduct[i])
            Fault(pair + " share A x B");
        // One-way rule: after a group with -1 and -3, whose sum is -4 and product 3, a later group
        // may not have C = 3 or C = -4.
        if (Mixed() && (board_.groupConstant[j] == board_.groupSum[i] ||
                        board_.groupConstant[j] == board_.groupProduct[i]))
            Fault(pair + ": C of the later is an earlier sum or product");
        // Compares what the player sees, which catches equal answers from different forms, such as
        // a quotient with C = 4 and a sum 1 + 3 both reading 4x. A group without answer blocks is
        // skipped.
        const std::u16string* answer = AnswerOf(j);
        if (answer && AnswerOf(i) && *answer == *AnswerOf(i))
            Fault(pair + " both show " + Utf8(*answer));
    }

    // The text of the group's first answer block; CheckGroup has seen both read alike.
    const std::u16string* AnswerOf(int j) const {
        const DealtGroup& g = groups_[static_cast<std::size_t>(j)];
        if (g.answers.empty())
            return nullptr;
        return &board_.textGrid[g.answers[0].column][g.answers[0].row];
    }

    const Board& board_;
    const Int16 form_;
    const RecordingWindow& window_;
    const int rows_;
    const bool review_;
    // Indexed by group number from 1, so the board may have at most 15 rows.
    DealtGroup groups_[16];
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> DealFaults(const Board& board, Int16 form, const RecordingWindow& window,
                                    DealtAs dealtAs) {
    return Checker(board, form, window, dealtAs).Run();
}

// Ends every fault with a line break and gives an empty string for no faults, so tests can compare
// the result with "".
std::string Joined(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (const std::string& f : faults)
        out << f << "\n";
    return out.str();
}

// The level varies slowest, giving 4 x 5 = 20 settings.
std::vector<Setting> AllSettings() {
    std::vector<Setting> settings;
    for (Int16 level = 1; level <= 4; ++level)
        for (Int16 form = 0; form <= 4; ++form)
            settings.push_back({level, form});
    return settings;
}

// Uses only letters, digits and underscores, as GoogleTest requires of parameterised test names;
// the spaced form printed by operator<< would not do.
std::string SettingName(const Setting& s) {
    return "level" + std::to_string(s.level) + "_form" + std::to_string(s.form);
}
