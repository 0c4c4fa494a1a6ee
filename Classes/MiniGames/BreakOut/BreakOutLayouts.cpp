/*
 * Holds the brick walls as strings and answers for one cell at a time. Lookups outside a table
 * give 0, the value of an empty cell, so callers need not check bounds first.
 */
#include "MiniGames/BreakOut/BreakOutLayouts.h"

#include <cstring>

#include "engine/base/Log.h"

namespace BreakOut {

namespace {

// One string a row, one digit a cell.
const char* const kLayout0[] = {
    "110000000011", "122000000221", "122333333221", "122344443221", "122345543221", "122005500221", "122005500221",
    "122345543221", "122345543221", "122345543221", "122000000221", "122000000221", "110000000011",
};
const char* const kLayout1[] = {
    "112222222211", "001104401100", "000055550000", "000455554000", "003405504300",
    "003455554300", "023450054320", "023455554320", "020055550020", "020055550020",
    "123455554321", "123405504321", "100050050001", "103033330301", "101011110101",
};
const char* const kLayout2[] = {
    "110011110011", "530001100035", "530044440035", "530020200035", "530020200035", "530120210035",
    "531120211135", "543431111145", "533313133335", "502100012005", "502100012005", "502011102005",
    "500022200005", "500030300005", "500030300005", "000000000000",
};

struct Layout {
    const char* const* rows;
    int rowCount;
};

// The row counts come from the arrays themselves, so a row can be added without touching a number
// here. The table's size is fixed by kBreakOutLayouts, so a further layout must raise that
// constant too.
constexpr Layout kLayouts[kBreakOutLayouts] = {
    {kLayout0, sizeof kLayout0 / sizeof kLayout0[0]},
    {kLayout1, sizeof kLayout1 / sizeof kLayout1[0]},
    {kLayout2, sizeof kLayout2 / sizeof kLayout2[0]},
};

bool validLayout(int layout) { return layout >= 0 && layout < kBreakOutLayouts; }

}  // namespace

int breakOutLayoutRows(int layout) {
    if (!validLayout(layout)) {
        engine::logError("brick breaker: no layout %d", layout);
        return 0;
    }
    return kLayouts[layout].rowCount;
}

int breakOutCellColour(int layout, int row, int column) {
    if (!validLayout(layout) || row < 0 || row >= kLayouts[layout].rowCount || column < 0 || column >= kBreakOutColumns) {
        return 0;
    }
    const char* cells = kLayouts[layout].rows[row];
    // A row written with fewer than 12 digits reads as empty on its right.
    if (static_cast<int>(std::strlen(cells)) <= column) return 0;
    const int value = cells[column] - '0';
    // A character outside '1' to '5' counts as no brick.
    return value >= 1 && value <= kBreakOutColours ? value : 0;
}

int breakOutBrickCount(int layout) {
    int n = 0;
    for (int row = 0; row < breakOutLayoutRows(layout); ++row) {
        // The comparison adds 1 for a brick and 0 for a gap; an unknown layout has no rows, so the
        // sum stays 0.
        for (int column = 0; column < kBreakOutColumns; ++column) n += breakOutCellColour(layout, row, column) != 0;
    }
    return n;
}

}  // namespace BreakOut
