/*
 * Runs the full-screen promotion list as a view controller. A factory remembers the root
 * controller it replaces, and viewDidLoad builds the navigation bar, the promotion list view and a
 * cover, then starts the first background load. The list view uses this controller as its
 * delegate, data source and load delegate, so rows come from cellForRowAtIndexPath and taps go to
 * didSelectRowAtIndexPath, both reading the loaded promoter data. Rotation resizes the list and
 * the cover through listFrame. Back hides the bar, restores the remembered controller as the
 * window's root and resumes the game.
 */
#include "extension/native/Extensions/UMTableViewTemplate.h"

#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/MoreGamesList.h"
#include "ios/UIApplication.h"
#include "ios/UINavigationController.h"
#include "ios/UIScreen.h"

#include <algorithm>

namespace native {

using namespace ios;

std::shared_ptr<UMTableViewTemplate> UMTableViewTemplate::initwithOldRootViewController(const UIViewControllerPtr& controller)
{
    // The constructor is private, so make_shared cannot reach it and plain new is used.
    std::shared_ptr<UMTableViewTemplate> list(new UMTableViewTemplate());
    list->_mrootViewController = controller;
    return list;
}

// Orientations 3 and 4 swap width and height. The thinner side of the status bar is subtracted,
// and the navigation bar's height becomes the top offset. Example: a 320×480 screen in orientation
// 3, with a 20-point status bar and a 44-point navigation bar, gives (0, 44, 480, 256).
CGRect UMTableViewTemplate::listFrame(int orientation) const
{
    CGRect screen = UIScreen::mainScreen().bounds();
    double x = screen.size.width, y = screen.size.height;
    if (orientation == 3 || orientation == 4)
        std::swap(x, y);
    auto* app = UIApplication::sharedApplication();
    if (app && !app->isStatusBarHidden()) {
        CGRect bar = app->statusBarFrame();
        y -= std::min(bar.size.width, bar.size.height);
    }
    auto* navigation = navigationController();
    double n = navigation ? navigation->navigationBar()->frame().size.height : 0;
    return CGRectMake(0, n, x, y - n);
}

void UMTableViewTemplate::viewDidLoad()
{
    UIViewController::viewDidLoad();
    auto* navigation = navigationController();
    if (navigation)
        navigation->setNavigationBarHidden(false, true);

    // The Back action holds only a weak reference, so the bar item does not keep this controller
    // alive.
    std::weak_ptr<UIViewController> weakSelf = weak_from_this();
    navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>("Back", UIBarButtonItemStylePlain, this, [weakSelf] {
        if (auto self = std::static_pointer_cast<UMTableViewTemplate>(weakSelf.lock()))
            self->backToPreviousView();
    }));
    navigationItem()->setTitle("Popular Games");
    if (navigation)
        navigation->navigationBar()->setBarStyle(UIBarStyleBlackTranslucent);
    view()->setBackgroundColor(UIColor::whiteColor());

    auto* app = UIApplication::sharedApplication();
    // Without an application object, orientation 3 is assumed, so width and height are swapped as
    // in listFrame.
    CGRect frame = listFrame(app ? app->statusBarOrientation() : 3);

    // Emptied before the new list view is made, so cellForRowAtIndexPath sees no rows left from
    // before.
    _mPromoterDatas.clear();
    // shared_from_this requires this controller to be owned by a shared_ptr already, which the
    // factory guarantees.
    auto self = std::static_pointer_cast<UMTableViewTemplate>(shared_from_this());
    auto list = std::make_shared<PromotionListView>(frame, UITableViewStyleGrouped, getFeaturedListAppkey(), "",
                                                    std::weak_ptr<UIViewController>(self));
    list->setAutoFill(false);
    list->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    list->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    list->setPageSize(pageSize);
    list->setDataLoadDelegate(std::static_pointer_cast<PromotionListDelegate>(self));
    view()->addSubview(list);
    // Not owning: the list is kept alive as a subview of this view.
    _mTableView = list.get();

    // makeCover fills _mLoadingWaitView, which is inserted next to the list before the first page
    // is requested.
    makeCover(frame, UIColor::lightGrayColor(), 300, 180, 190);
    view()->insertSubview(_mLoadingWaitView, list);
    list->requestPromoterDataInBackground();
}

void UMTableViewTemplate::backToPreviousView()
{
    // Giving the window back lets the navigation controller, and with it
    // this list, go.
    auto protector = shared_from_this();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    auto* app = UIApplication::sharedApplication();
    if (app && app->keyWindow()) {
        // If the old root is already gone, the window keeps the list and only the game resumes.
        if (auto root = _mrootViewController.lock())
            app->keyWindow()->setRootViewController(root);
    }
    if (GameStatus* status = GameStatus::Instance())
        status->Resume();
}

bool UMTableViewTemplate::shouldAutorotateToInterfaceOrientation(int orientation)
{
    // Rotation is allowed only when the game's orientation setting is 0, and never into
    // orientations 1 or 2; for example, setting 0 with orientation 3 gives true.
    return getGameScreenOrientation() == 0 && orientation != 1 && orientation != 2;
}

void UMTableViewTemplate::willAnimateRotationToInterfaceOrientation(int orientation, double)
{
    if (!_mTableView)
        return;
    CGRect frame = listFrame(orientation);
    _mTableView->setFrame(frame);
    // The cover is resized only while it is still in the view tree.
    if (_mLoadingWaitView && _mLoadingWaitView->superview())
        _mLoadingWaitView->setFrame(frame);
}

std::shared_ptr<UITableViewCell> UMTableViewTemplate::cellForRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
{
    // Rows beyond the loaded data get the loading cell instead of a promoter cell.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(_mPromoterDatas.size()))
        return promoterCell(tableView, _mPromoterDatas[indexPath.row]);
    return loadingCell(tableView, CGRectMake(120, 20, 120, 30), CGRectMake(115, 20, 30, 30));
}

void UMTableViewTemplate::didSelectRowAtIndexPath(UITableView& tableView, NSIndexPath indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    int r = indexPath.row;
    // Taps are ignored on loading rows and when no list view exists.
    if (r >= 0 && r < static_cast<int>(_mPromoterDatas.size()) && _mTableView)
        _mTableView->didClickPromoterAtIndex(_mPromoterDatas[r], r);
}

}
