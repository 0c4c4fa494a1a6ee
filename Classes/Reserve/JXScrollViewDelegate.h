// What the grid pop-up asks of whoever opens it: the buttons and their layout, and the news that
// the pop-up was cancelled.
//
//   numberOfCellInScrollView(grid)        how many buttons
//   numberOfCellInARow(grid)              buttons per row (at least 1)
//   sizeOfCellInScrollView(grid)          the size of one cell
//   itemInScrollViewAtIndex(grid, index)  the button at index, row by row from the top left
//   didCancelScrollView()                 the cancel button was pressed
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class MenuItem;
}

class JXScrollView;

class JXScrollViewDelegate {
public:
    virtual ~JXScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(JXScrollView* grid) = 0;
    virtual int numberOfCellInARow(JXScrollView* grid) = 0;
    virtual engine::Size sizeOfCellInScrollView(JXScrollView* grid) = 0;
    virtual engine::MenuItem* itemInScrollViewAtIndex(JXScrollView* grid, int index) = 0;
    virtual void didCancelScrollView() = 0;
};
