/*
 * Builds the more-games pop-up. An alert's message is padded with line feeds to make room, sized
 * by device and orientation, and a grouped promotion list inside it has this object as delegate,
 * data source and load delegate. A loading cover with the list's frame is inserted beside it, and
 * the first page is requested. Rows past the records show the loading cell, and choosing a
 * promoter row reports the click and closes the alert.
 */
#include "extension/native/Extensions/PopUpTableViewTemplate.h"

#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/MoreGamesList.h"
#include "ios/UIDevice.h"

namespace native {

using namespace ios;

PopUpTableViewTemplate& PopUpTableViewTemplate::initWithFrame(CGRect frame, const UIViewControllerPtr& currentViewController)
{
    setFrame(frame);
    // Records from an earlier initialisation are dropped.
    _mPromoterDatas.clear();

    // The pop-up is large unless the screen is landscape (0) and the device is a phone.
    bool large = getGameScreenOrientation() != 0 || UIDevice::currentDevice().userInterfaceIdiom() != UIUserInterfaceIdiomPhone;
    // The line feeds make room inside the alert for the list.
    setMessage(large ? std::string(11, '\n') : std::string(6, '\n'));

    // The object must already be owned by a shared_ptr for shared_from_this.
    auto self = std::static_pointer_cast<PopUpTableViewTemplate>(shared_from_this());
    CGRect listFrame = large ? CGRectMake(15, 50, 255, 225) : CGRectMake(15, 40, 255, 140);
    auto list = std::make_shared<PromotionListView>(listFrame, UITableViewStyleGrouped, getPopupPromotionAppkey(), "",
                                                    currentViewController);
    list->setAutoFill(false);
    list->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    list->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    list->setPageSize(pageSize);
    list->setDataLoadDelegate(std::static_pointer_cast<PromotionListDelegate>(self));
    addSubview(list);
    // A plain pointer that does not own the list.
    _mTableView = list.get();

    // The cover has the list's frame, with a 150-wide label at y 50 and the spinner at y 100.
    makeCover(listFrame, UIColor::darkGrayColor(), 150, 50, 100);
    insertSubview(_mLoadingWaitView, list);
    list->requestPromoterDataInBackground();
    return *this;
}

std::shared_ptr<UITableViewCell> PopUpTableViewTemplate::cellForRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
{
    // The extra last row, and any index past the records, gets the loading cell.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(_mPromoterDatas.size()))
        return promoterCell(tableView, _mPromoterDatas[indexPath.row]);
    return loadingCell(tableView, CGRectMake(70, 20, 120, 30), CGRectMake(65, 20, 30, 30));
}

void PopUpTableViewTemplate::didSelectRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
{
    // Closing the alert may let it go.
    UIViewPtr protector = shared_from_this();
    tableView.deselectRowAtIndexPath(indexPath, true);
    int r = indexPath.row;
    // Choosing the loading row only deselects it.
    if (r < 0 || r >= static_cast<int>(_mPromoterDatas.size()))
        return;
    if (_mTableView)
        _mTableView->didClickPromoterAtIndex(_mPromoterDatas[r], r);
    // The alert closes as if its cancel button were pressed.
    dismissWithClickedButtonIndex(cancelButtonIndex(), true);
}

}
