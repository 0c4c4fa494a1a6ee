// The ready-made pad patterns of the jump game: rows, diagonals, diamonds, zigzags and columns,
// stacked one above the other as the figure climbs. A pattern is a grid of rows (row 0 lowest)
// of cells (cell 0 leftmost), each with a pad or not, and the spacing it is laid out with.
//
//   kJumpPatternCount                   21 patterns, 0 to 20
//   jumpPadPattern(k)                   pattern k; an unknown k is logged and gives pattern 0
//   JumpPadPattern::hasPad(row, cell)   false outside the grid
//   JumpPadPattern fields               rows, cells, gapX / gapY (design units between cells
//                                       and rows), rowShift (pad widths each row moves right
//                                       of the one below; negative moves left), startRange
//                                       (how far right the pattern may start at random)
#pragma once

namespace Jump {

constexpr int kJumpPatternCount = 21;
constexpr int kJumpPatternMaxRows = 24;

struct JumpPadPattern {
    int rows;
    int cells;
    int gapX;
    int gapY;
    float rowShift;  // a fraction of a pad width, so it must not be an integer
    int startRange;
    const char* grid[kJumpPatternMaxRows];  // row 0 first; '#' a pad, '.' none

    bool hasPad(int row, int cell) const;
};

const JumpPadPattern& jumpPadPattern(int k);

// The pattern that starts at the right edge and climbs to the left.
constexpr int kJumpRightEdgePattern = 8;

}  // namespace Jump
