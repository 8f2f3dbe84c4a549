#include "core/solve_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Rows 0..14 and an always empty row 15, into which the top row in play falls.
constexpr int kHeight = 16;
constexpr int kCellCount = (kColumns + 1) * kHeight;

// A block's group, numbered from 1, signed as its tag; 0 is a cell without a block.
using Code = std::int8_t;

struct Position {
    std::array<Code, kCellCount> cells{};  // column * kHeight + row; column 4 stays empty
    int blocks = 0;
};

constexpr int CellOf(int c, int r) {
    return c * kHeight + r;
}

// A group has at least one block, so a board in play has at most this many.
constexpr int kMaxGroups = kColumns * kMaxRows;

int LowestCell(std::uint64_t cells) {
    return __builtin_ctzll(cells);
}

int Popcount(std::uint64_t cells) {
    return __builtin_popcountll(cells);
}

struct Move {
    std::uint8_t first;  // cells
    std::uint8_t second;
    int score;
};

// Same column or same row at any distance, or diagonal neighbours.
bool Aligned(int a, int b) {
    const int dc = std::abs(a / kHeight - b / kHeight);
    const int dr = std::abs(a % kHeight - b % kHeight);
    return dc == 0 || dr == 0 || (dc == 1 && dr == 1);
}

// For each cell in play, the cells that the position rule lets it pair with.
std::array<std::uint64_t, kColumns * kHeight> AlignedCells() {
    std::array<std::uint64_t, kColumns * kHeight> aligned{};
    for (int a = 0; a < kColumns * kHeight; ++a)
        for (int b = 0; b < kColumns * kHeight; ++b)
            if (a != b && Aligned(a, b))
                aligned[static_cast<std::size_t>(a)] |= std::uint64_t{1} << b;
    return aligned;
}

// For each cell in play, the cells below it in its column.
std::array<std::uint64_t, kColumns * kHeight> CellsBelow() {
    std::array<std::uint64_t, kColumns * kHeight> below{};
    for (int a = 0; a < kColumns * kHeight; ++a)
        below[static_cast<std::size_t>(a)] = ((std::uint64_t{1} << (a % kHeight)) - 1)
                                             << (a / kHeight * kHeight);
    return below;
}

// For each two columns, the cells of the columns strictly between them.
std::array<std::array<std::uint64_t, kColumns>, kColumns> ColumnsBetween() {
    std::array<std::array<std::uint64_t, kColumns>, kColumns> between{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kColumns; ++y)
            for (int c = std::min(x, y) + 1; c < std::max(x, y); ++c)
                between[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] |=
                    std::uint64_t{0xffff} << (c * kHeight);
    return between;
}

// The blocks above (c, r) come down by one, as in play.
void Fall(Position& p, int c, int r, int rows) {
    Code* column = &p.cells[static_cast<std::size_t>(CellOf(c, 0))];
    for (int i = r; i <= rows - 1; ++i)
        column[i] = column[i + 1];
}

// Emptied columns close up from the right, at most two shifts a move, as in play.
void CloseUp(Position& p) {
    int slots = 2;
    for (int i = 0; i <= 2; ++i) {
        while (p.cells[static_cast<std::size_t>(CellOf(i, 0))] == 0 && slots > 0) {
            --slots;
            std::memmove(&p.cells[static_cast<std::size_t>(CellOf(i, 0))],
                         &p.cells[static_cast<std::size_t>(CellOf(i + 1, 0))],
                         static_cast<std::size_t>((kColumns - i) * kHeight));
        }
    }
}

Position Apply(const Position& p, const Move& m, int rows) {
    Position next = p;
    int upper = m.first;
    int lower = m.second;
    // Within one column the upper block goes first, so that its fall leaves the lower one.
    if (upper / kHeight == lower / kHeight && upper < lower)
        std::swap(upper, lower);
    next.cells[static_cast<std::size_t>(upper)] = 0;
    next.cells[static_cast<std::size_t>(lower)] = 0;
    Fall(next, upper / kHeight, upper % kHeight, rows);
    Fall(next, lower / kHeight, lower % kHeight, rows);
    CloseUp(next);
    next.blocks -= 2;
    return next;
}

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

// Folds two words into one through their 128-bit product.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// The cells of the four columns in play, eight at a time, folded in pairs that do not wait
// for each other.
std::uint64_t Hash(const Position& p) {
    constexpr std::array<std::uint64_t, 8> kSalt = {
        0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL, 0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL,
        0x1d8e4e27c47d124fULL, 0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL};
    std::array<std::uint64_t, 8> words{};
    std::memcpy(words.data(), p.cells.data(), sizeof words);
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < words.size(); i += 2)
        h ^= Fold(words[i] ^ kSalt[i], words[i + 1] ^ kSalt[i + 1]);
    h = Mix(h);
    return h <= 1 ? h + 2 : h;
}

// Hashes of the positions examined, open addressing, kept at most half full. A position
// left half-searched when a run of the search is broken off is taken out again.
class SeenPositions {
  public:
    // False when the hash was already there.
    bool Insert(std::uint64_t h) {
        if (2 * (used_ + 1) > slots_.size())
            Grow();
        return Place(slots_, h, used_);
    }
    void Erase(std::uint64_t h) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask; slots_[i] != kFree; i = (i + 1) & mask) {
            if (slots_[i] == h) {
                slots_[i] = kErased;
                return;
            }
        }
    }

  private:
    static constexpr std::uint64_t kFree = 0;
    static constexpr std::uint64_t kErased = 1;

    static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t h, std::size_t& used) {
        const std::size_t mask = slots.size() - 1;
        std::size_t reuse = slots.size();
        std::size_t i = h & mask;
        for (; slots[i] != kFree; i = (i + 1) & mask) {
            if (slots[i] == h)
                return false;
            if (slots[i] == kErased && reuse == slots.size())
                reuse = i;
        }
        if (reuse == slots.size()) {
            reuse = i;
            ++used;
        }
        slots[reuse] = h;
        return true;
    }
    void Grow() {
        std::vector<std::uint64_t> bigger(slots_.empty() ? 4096 : 2 * slots_.size(), kFree);
        used_ = 0;
        for (std::uint64_t h : slots_)
            if (h != kFree && h != kErased)
                Place(bigger, h, used_);
        slots_.swap(bigger);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;  // slots not free, erased ones included
};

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
        state_ = Mix(state_ + 0x9e3779b97f4a7c15ULL);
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
          alignedWith_(AlignedCells()),
          below_(CellsBelow()),
          between_(ColumnsBetween()) {}

    bool Clear(const Position& start) {
        long runLength = kFirstRunLength;
        for (int run = 0;; ++run) {
            runLeft_ = runLength;
            noise_ = run == 0 ? 0 : kNoise;
            brokenOff_ = false;
            if (Search(start))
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
    bool Search(const Position& p) {
        if (p.blocks == 0)
            return true;
        const std::uint64_t h = Hash(p);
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
        Sort(p, cells);
        if (HasLockedBlocks(p, cells))
            return false;
        std::vector<Move>& moves = movesAt_[path_.size()];
        FindMoves(cells, moves);
        std::sort(moves.begin(), moves.end(),
                  [](const Move& x, const Move& y) { return x.score > y.score; });
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move m = moves[i];
            path_.push_back(m);
            if (Search(Apply(p, m, rows_)))
                return true;
            path_.pop_back();
            if (brokenOff_) {
                seen_.Erase(h);
                return false;
            }
        }
        return false;
    }

    // The cells of each group's expression blocks and answer blocks, one bit a cell.
    struct GroupCells {
        std::array<std::uint64_t, kMaxGroups + 1> plus;
        std::array<std::uint64_t, kMaxGroups + 1> minus;
        std::uint64_t all = 0;
        std::uint64_t PartnersOf(Code code) const {
            return code > 0 ? minus[static_cast<std::size_t>(code)]
                            : plus[static_cast<std::size_t>(-code)];
        }
    };

    void Sort(const Position& p, GroupCells& g) const {
        std::fill_n(g.plus.begin(), groups_ + 1, 0);
        std::fill_n(g.minus.begin(), groups_ + 1, 0);
        for (int cell = 0; cell < kColumns * kHeight; ++cell) {
            const Code code = p.cells[static_cast<std::size_t>(cell)];
            const std::uint64_t bit = std::uint64_t{1} << cell;
            if (code > 0)
                g.plus[static_cast<std::size_t>(code)] |= bit;
            else if (code < 0)
                g.minus[static_cast<std::size_t>(-code)] |= bit;
            if (code != 0)
                g.all |= bit;
        }
    }

    // Every pair of partners that the position rule allows.
    void FindMoves(const GroupCells& cells, std::vector<Move>& moves) {
        moves.clear();
        for (int g = 1; g <= groups_; ++g) {
            for (std::uint64_t x = cells.plus[static_cast<std::size_t>(g)]; x != 0; x &= x - 1) {
                const int a = LowestCell(x);
                std::uint64_t partners = cells.minus[static_cast<std::size_t>(g)] &
                                         alignedWith_[static_cast<std::size_t>(a)];
                for (; partners != 0; partners &= partners - 1) {
                    const int b = LowestCell(partners);
                    moves.push_back(Move{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                         Score(a, b)});
                }
            }
        }
    }

    // Blocks that can never be taken, whatever is played: a set of blocks that, as long as
    // all of them stay, holds each of them too high or too far from every partner. Blocks
    // only fall onto the blocks below them and columns only close up over emptied columns,
    // so while the set stays, a block stands at least as high as the blocks of the set
    // below it, and two columns at least as far apart as the columns of the set between
    // them. Starting from every block, a block that could still meet a partner is let go.
    bool HasLockedBlocks(const Position& p, const GroupCells& cells) const {
        // With every block staying, only a partner in line with it now can be met.
        std::uint64_t locked = cells.all;
        for (std::uint64_t x = cells.all; x != 0; x &= x - 1) {
            const int a = LowestCell(x);
            if ((cells.PartnersOf(p.cells[static_cast<std::size_t>(a)]) &
                 alignedWith_[static_cast<std::size_t>(a)]) != 0)
                locked &= ~(std::uint64_t{1} << a);
        }
        for (bool changed = locked != 0; changed;) {
            changed = false;
            for (std::uint64_t x = locked; x != 0; x &= x - 1) {
                const int a = LowestCell(x);
                if (CanMeetPartner(p, a, cells, locked)) {
                    locked &= ~(std::uint64_t{1} << a);
                    changed = true;
                }
            }
        }
        return locked != 0;
    }

    bool CanMeetPartner(const Position& p, int a, const GroupCells& cells,
                        std::uint64_t locked) const {
        const int lowestA = Popcount(locked & below_[static_cast<std::size_t>(a)]);
        for (std::uint64_t y = cells.PartnersOf(p.cells[static_cast<std::size_t>(a)]); y != 0;
             y &= y - 1) {
            const int b = LowestCell(y);
            if (a / kHeight == b / kHeight)
                return true;
            const int lowestB = Popcount(locked & below_[static_cast<std::size_t>(b)]);
            const int gap = std::max({lowestA - b % kHeight, lowestB - a % kHeight, 0});
            if (gap == 0)
                return true;
            if (gap == 1 && (locked & between_[static_cast<std::size_t>(a / kHeight)]
                                              [static_cast<std::size_t>(b / kHeight)]) == 0)
                return true;
        }
        return false;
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
    SeenPositions seen_;
    std::vector<Move> path_;
    std::vector<std::vector<Move>> movesAt_;  // by depth
    Shuffle shuffle_;
    std::array<std::uint64_t, kColumns * kHeight> alignedWith_;
    std::array<std::uint64_t, kColumns * kHeight> below_;
    std::array<std::array<std::uint64_t, kColumns>, kColumns> between_;
};

// Groups numbered 1.. in the order their tags first appear; the sign follows the tag.
struct CodedBoard {
    Position start;
    int groups = 0;
};

CodedBoard CodeBoard(const TagGrid& tagGrid, int rows) {
    CodedBoard coded;
    std::vector<int> magnitudes;
    for (int c = 0; c <= kColumns - 1; ++c) {
        for (int r = 0; r <= rows - 1; ++r) {
            const Int16 tag = tagGrid[c][r];
            if (tag == EMPTY)
                continue;
            const int magnitude = std::abs(tag);
            auto at = std::find(magnitudes.begin(), magnitudes.end(), magnitude);
            if (at == magnitudes.end())
                at = magnitudes.insert(at, magnitude);
            const int group = static_cast<int>(at - magnitudes.begin()) + 1;
            coded.start.cells[static_cast<std::size_t>(CellOf(c, r))] =
                static_cast<Code>(tag > 0 ? group : -group);
            ++coded.start.blocks;
        }
    }
    coded.groups = static_cast<int>(magnitudes.size());
    return coded;
}

Int16 BlockAt(int cell) {
    return BlockIndex(cell / kHeight, cell % kHeight);
}

}  // namespace

SolveResult SolveBoard(const TagGrid& tagGrid, Int16 rows, long positionBudget) {
    const CodedBoard coded = CodeBoard(tagGrid, rows);
    Solver solver(rows, coded.groups, coded.start.blocks, positionBudget, Hash(coded.start));
    SolveResult result;
    if (solver.Clear(coded.start)) {
        result.answer = Solvability::kClearable;
        for (const Move& m : solver.Path())
            result.moves.emplace_back(BlockAt(m.first), BlockAt(m.second));
    } else {
        result.answer = solver.OutOfBudget() ? Solvability::kUnknown : Solvability::kNotClearable;
    }
    result.positions = solver.Positions();
    return result;
}
