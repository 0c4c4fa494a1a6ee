#include "MiniGames/Jump/JumpPadPatterns.h"

#include "engine/base/Log.h"

namespace Jump {

namespace {

#define ROWS5(r) r, r, r, r, r
#define ROWS6(r) r, r, r, r, r, r
#define ROWS20(r) ROWS5(r), ROWS5(r), ROWS5(r), ROWS5(r)

const JumpPadPattern kPatterns[kJumpPatternCount] = {
    // 0: two opposite staircases
    {14,
     8,
     10,
     10,
     0,
     90,
     {"########", ".#######", "..######", "...#####", "....####", ".....###", "......##", ".......#", "#.......",
      "##......", "###.....", "####....", "#####...", "######.."}},
    // 1: a wide block
    {20, 4, 20, 25, 0, 340, {ROWS20("####")}},
    // 2: a funnel of far-apart rows
    {5, 10, 5, 200, 0, 4, {"##########", ".########.", "..######..", "...####...", "....##...."}},
    // 3: a small cross
    {3, 3, 50, 50, 0, 360, {"#.#", ".#.", "#.#"}},
    // 4: a zigzag starting left
    {13,
     5,
     5,
     50,
     0,
     320,
     {"##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##", "..##.", ".##..",
      "##..."}},
    // 5: a zigzag starting right
    {13,
     5,
     5,
     50,
     0,
     320,
     {"...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...", ".##..", "..##.",
      "...##"}},
    // 6: a diamond
    {7, 7, 5, 5, 0, 190, {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."}},
    // 7: a column leaning right
    {20, 1, 0, 40, 0.5f, 10, {ROWS20("#")}},
    // 8: a column leaning left, from the right edge
    {20, 1, 0, 40, -0.5f, 10, {ROWS20("#")}},
    // 9: steps to the right
    {15, 3, 200, 160, 0, 60, {ROWS5("#.."), ROWS5(".#."), ROWS5("..#")}},
    // 10: steps to the left
    {15, 3, 200, 160, 0, 60, {ROWS5("..#"), ROWS5(".#."), ROWS5("#..")}},
    // 11: two columns taken in turn
    {8, 2, 300, 200, 0, 220, {"#.", ".#", "#.", ".#", "#.", ".#", "#.", ".#"}},
    // 12: one pad anywhere
    {1, 1, 0, 0, 0, 580, {"#"}},
    // 13: two pads far apart
    {1, 4, 120, 0, 0, 40, {"#..#"}},
    // 14: an arch
    {4, 7, 20, 200, 0, 100, {"...#...", "..#.#..", ".#...#.", "#.....#"}},
    // 15: scattered pairs
    {5, 7, 35, 200, 0, 10, {".##....", "....##.", "..##...", ".....##", "##....."}},
    // 16: a pair across the screen
    {1, 2, 350, 0, 0, 170, {"##"}},
    // 17: a snake
    {13, 3, 230, 200, 0, 0, {"..#", ".#.", "#..", "#..", "#..", "#..", ".#.", "..#", ".#.", "#..", "#..", "#..", "#.."}},
    // 18: four lone pads
    {4, 6, 40, 200, 0, 30, {".#....", ".....#", "#.....", "....#."}},
    // 19: towers ending on the right
    {24, 3, 225, 0, 0, 10, {ROWS6(".#."), "...", "...", "...", ROWS6("#.#"), "...", "...", "...", ROWS6("..#")}},
    // 20: towers ending on the left
    {24, 3, 225, 0, 0, 10, {ROWS6(".#."), "...", "...", "...", ROWS6("#.#"), "...", "...", "...", ROWS6("#..")}},
};

#undef ROWS20
#undef ROWS6
#undef ROWS5

}  // namespace

bool JumpPadPattern::hasPad(int row, int cell) const {
    if (row < 0 || row >= rows || cell < 0 || cell >= cells || !grid[row]) return false;
    return grid[row][cell] == '#';
}

const JumpPadPattern& jumpPadPattern(int k) {
    if (k < 0 || k >= kJumpPatternCount) {
        engine::logError("jump: no pad pattern %d", k);
        return kPatterns[0];
    }
    return kPatterns[k];
}

}  // namespace Jump
