#pragma once

#include <compare>

namespace ios {

// A row's place in a table view: its section and its row in that section.
struct NSIndexPath {
    int section = 0;
    int row = 0;

    // indexPathForRow:inSection:
    static NSIndexPath indexPathForRow(int row, int section) { return { section, row }; }

    auto operator<=>(const NSIndexPath&) const = default;
};

}
