/*
 * Builds, once per LockedBlocks, the mask tables its test reads for every position, leaving that
 * test only masking and bit counts.
 */
#include "generator/solver/locked_blocks.h"

namespace solver {

namespace {

CellTable CellsBelow() {
    CellTable below{};
    // Cell 18 is row 2 of column 1: (1 << 2) - 1 = 3, shifted up by 16, marks cells 16 and 17.
    for (int a = 0; a < kColumns * kHeight; ++a)
        below[static_cast<std::size_t>(a)] = ((std::uint64_t{1} << (a % kHeight)) - 1)
                                             << (a / kHeight * kHeight);
    return below;
}

std::array<std::array<std::uint64_t, kColumns>, kColumns> ColumnsBetween() {
    std::array<std::array<std::uint64_t, kColumns>, kColumns> between{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kColumns; ++y)
            for (int c = std::min(x, y) + 1; c < std::max(x, y); ++c)
                between[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] |=
                    std::uint64_t{0xffff} << (c * kHeight);
    return between;
}

}  // namespace

LockedBlocks::LockedBlocks(const CellTable& inLine)
    : inLine_(inLine), below_(CellsBelow()), between_(ColumnsBetween()) {}

}  // namespace solver
