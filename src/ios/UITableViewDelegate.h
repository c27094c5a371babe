#pragma once

#include "ios/NSIndexPath.h"
#include "ios/UIScrollViewDelegate.h"

namespace ios {

class UITableView;

// Told of a table view's scrolling and selection, and asked for row
// heights.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    // tableView:heightForRowAtIndexPath:; a negative height means the table
    // view's own row height.
    virtual double heightForRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
    {
        (void)tableView;
        (void)indexPath;
        return -1;
    }
    // tableView:didSelectRowAtIndexPath: (the player tapped the row).
    virtual void didSelectRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
    {
        (void)tableView;
        (void)indexPath;
    }
};

}
