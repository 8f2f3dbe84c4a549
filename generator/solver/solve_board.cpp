#include "generator/solver/solve_board.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "generator/solver/locked_blocks.h"
#include "generator/solver/solve_cells.h"
#include "generator/solver/solve_hash.h"
#include "generator/solver/solve_position.h"

namespace {

using solver::CellTable;
using solver::GroupCells;
using solver::kHeight;
using solver::Move;
using solver::Position;

// Same column or same row at any distance, or diagonal neighbours: where a pair may stand.
bool InLine(int a, int b) {
    const int dc = std::abs(a / kHeight - b / kHeight);
    const int dr = std::abs(a % kHeight - b % kHeight);
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

// For each cell in play, the other cells in line with it.
CellTable CellsInLine() {
    CellTable inLine{};
    for (int a = 0; a < kColumns * kHeight; ++a)
        for (int b = 0; b < kColumns * kHeight; ++b)
            if (a != b && InLine(a, b))
                inLine[static_cast<std::size_t>(a)] |= std::uint64_t{1} << b;
    return inLine;
}

// The first run is long enough for most boards; later runs grow by half each, and shuffle
// moves whose scores lie within kNoise of each other.
constexpr long kFirstRunLength = 1000;
constexpr int kNoise = 16;

// Blocks high in their columns first: taking them moves the fewest others.
int MoveScore(int a, int b) {
    return a % kHeight + b % kHeight;
}

// A small generator for the shuffles of later runs, so that an answer depends on the board
// alone.
class Shuffle {
  public:
    explicit Shuffle(std::uint64_t seed) : state_(seed) {}
    int Below(int n) {
        state_ = solver::Mix(state_ + 0x9e3779b97f4a7c15ULL);
        return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
    }

  private:
    std::uint64_t state_;
};

// Depth-first runs of growing length. A search that went wrong early can spend its whole
// budget below one bad move, so a run that passes its length is broken off and the next
// one starts again from the top with the moves of equal promise in another order. Every
// position that a run finished stays known as one from which the board cannot be cleared.
// A position with blocks that can never be taken is given up at once.
class Solver {
  public:
    // Every move takes two blocks, so a search is at most blocks / 2 moves deep.
    Solver(int rows, int groups, int blocks, long budget, std::uint64_t seed)
        : rows_(rows),
          groups_(groups),
          budget_(budget),
          movesAt_(blocks / 2 + 1),
          shuffle_(seed),
          inLine_(CellsInLine()),
          lockedBlocks_(inLine_) {}

    bool Clear(const Position& start) {
        long runLength = kFirstRunLength;
        for (int run = 0;; ++run) {
            runLeft_ = runLength;
            noise_ = run == 0 ? 0 : kNoise;
            brokenOff_ = false;
            if (ClearsFrom(start))
                return true;
            if (!brokenOff_ || positions_ >= budget_)
                return false;
            runLength += runLength / 2;
        }
    }

    bool OutOfBudget() const { return brokenOff_; }
    long Positions() const { return positions_; }
    const std::vector<Move>& Path() const { return path_; }

  private:
    bool ClearsFrom(const Position& p) {
        if (p.blocks == 0)
            return true;
        const std::uint64_t h = solver::Hash(p);
        if (!seen_.Insert(h))
            return false;
        if (positions_ >= budget_ || runLeft_ <= 0) {
            brokenOff_ = true;
            seen_.Erase(h);
            return false;
        }
        ++positions_;
        --runLeft_;
        GroupCells cells;
        solver::SortByGroup(p, groups_, cells);
        if (lockedBlocks_.In(p, cells))
            return false;
        std::vector<Move>& moves = movesAt_[path_.size()];
        FindMoves(cells, moves);
        std::sort(moves.begin(), moves.end(),
                  [](const Move& x, const Move& y) { return x.score > y.score; });
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move m = moves[i];
            path_.push_back(m);
            if (ClearsFrom(solver::Apply(p, m, rows_)))
                return true;
            path_.pop_back();
            if (brokenOff_) {
                seen_.Erase(h);
                return false;
            }
        }
        return false;
    }

    // Every pair of partners that stand in line.
    void FindMoves(const GroupCells& cells, std::vector<Move>& moves) {
        moves.clear();
        for (int g = 1; g <= groups_; ++g) {
            for (std::uint64_t x = cells.plus[static_cast<std::size_t>(g)]; x != 0; x &= x - 1) {
                const int a = solver::LowestCell(x);
                std::uint64_t partners =
                    cells.minus[static_cast<std::size_t>(g)] & inLine_[static_cast<std::size_t>(a)];
                for (; partners != 0; partners &= partners - 1) {
                    const int b = solver::LowestCell(partners);
                    moves.push_back(Move{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                         Score(a, b)});
                }
            }
        }
    }

    int Score(int a, int b) {
        const int score = MoveScore(a, b) * 64;
        return noise_ == 0 ? score : score + shuffle_.Below(64 * noise_);
    }

    int rows_;
    int groups_;
    long budget_;
    long positions_ = 0;
    long runLeft_ = 0;
    int noise_ = 0;
    bool brokenOff_ = false;
    solver::SeenPositions seen_;
    std::vector<Move> path_;
    std::vector<std::vector<Move>> movesAt_;  // by depth
    Shuffle shuffle_;
    CellTable inLine_;
    solver::LockedBlocks lockedBlocks_;  // keeps a reference to inLine_, declared before it
};

}  // namespace

SolveResult SolveBoard(const TagGrid& tagGrid, Int16 rows, long positionBudget) {
    const solver::CodedBoard coded = solver::CodeBoard(tagGrid, rows);
    Solver search(rows, coded.groups, coded.start.blocks, positionBudget,
                  solver::Hash(coded.start));
    SolveResult result;
    if (search.Clear(coded.start)) {
        result.answer = Solvability::kClearable;
        for (const Move& m : search.Path())
            result.moves.emplace_back(solver::BlockAt(m.first), solver::BlockAt(m.second));
    } else {
        result.answer = search.OutOfBudget() ? Solvability::kUnknown : Solvability::kNotClearable;
    }
    result.positions = search.Positions();
    return result;
}
