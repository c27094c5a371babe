#pragma once

#include "ios/NSIndexPath.h"

#include <memory>

namespace ios {

class UITableView;
class UITableViewCell;

// Tells a table view what it shows: sections, rows and a cell per row.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    // numberOfSectionsInTableView:
    virtual int numberOfSectionsInTableView(UITableView& tableView) { (void)tableView; return 1; }
    // tableView:numberOfRowsInSection:
    virtual int numberOfRowsInSection(UITableView& tableView, int section) = 0;
    // tableView:cellForRowAtIndexPath: (a reused or a new cell).
    virtual std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath) = 0;
};

}
