// The three walls of bricks a play can start with: rows of 12 cells from the top, each cell 0
// (no brick) or a colour value 1 to 5. Which picture a colour value shows is drawn per play.
//
//   kBreakOutLayouts / kBreakOutColumns
//   breakOutLayoutRows(layout)            13, 15 or 16; 0 (logged) for an unknown layout
//   breakOutCellColour(layout, row, col)  the cell's colour value, 0 outside the table
//   breakOutBrickCount(layout)            114, 114 or 109
#pragma once

namespace BreakOut {

constexpr int kBreakOutLayouts = 3;
constexpr int kBreakOutColumns = 12;
constexpr int kBreakOutColours = 5;

int breakOutLayoutRows(int layout);
int breakOutCellColour(int layout, int row, int column);
int breakOutBrickCount(int layout);

}  // namespace BreakOut
