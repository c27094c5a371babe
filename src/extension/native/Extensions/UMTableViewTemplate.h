#pragma once

#include "ios/UIActivityIndicatorView.h"
#include "ios/UIImageView.h"
#include "ios/UILabel.h"
#include "ios/UITableViewDataSource.h"
#include "ios/UITableViewDelegate.h"
#include "ios/UIViewController.h"
#include "ios/promotion/PromotionListDelegate.h"
#include "ios/promotion/PromotionListView.h"

#include <memory>
#include <vector>

namespace native {

// The full-screen more-games list: a navigation bar titled "Popular
// Games" with a "Back" button, the promotion list below it and a cover
// over the list while the first page loads or when none could be loaded.
// It takes the place of the game's root view controller in the key window
// until Back puts that back.
class UMTableViewTemplate : public ios::UIViewController,
                            public ios::UITableViewDelegate,
                            public ios::UITableViewDataSource,
                            public ios::PromotionListDelegate {
public:
    // initwithOldRootViewController: the list that will give the window
    // back to that controller.
    static std::shared_ptr<UMTableViewTemplate> initwithOldRootViewController(const ios::UIViewControllerPtr& controller);
    ~UMTableViewTemplate() override;

    void didReceiveMemoryWarning() { }
    void viewDidUnload() { }
    // The Back button's action.
    void backToPreviousView();
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

    int numberOfSectionsInTableView(ios::UITableView& tableView) override;
    int numberOfRowsInSection(ios::UITableView& tableView, int section) override;
    std::shared_ptr<ios::UITableViewCell> cellForRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    double heightForRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    void didSelectRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    void removeLoadingMaskView();
    void loadDataFailed();
    void promotionListDidLoad(ios::PromotionListView& list, const std::vector<ios::PromoterRecord>& promoters) override;
    void didFailWithError(ios::PromotionListView& list, const ios::NSError& error) override;
    void scrollViewDidScroll(ios::UIScrollView& scrollView) override;

    // For tests and pictures.
    const std::vector<ios::PromoterRecord>& promoterDatas() const { return _mPromoterDatas; }
    ios::PromotionListView* tableView() const { return _mTableView; }
    const std::shared_ptr<ios::UIView>& loadingWaitView() const { return _mLoadingWaitView; }
    const std::shared_ptr<ios::UILabel>& loadingStatusLabel() const { return _mLoadingStatusLabel; }
    const std::shared_ptr<ios::UIImageView>& noNetworkImageView() const { return _mNoNetworkImageView; }
    const std::shared_ptr<ios::UIActivityIndicatorView>& loadingActivityIndicator() const { return _mLoadingActivityIndicator; }
    ios::UIViewControllerPtr rootViewController() const { return _mrootViewController.lock(); }

protected:
    void viewDidLoad() override;

private:
    UMTableViewTemplate() = default;
    // The list's frame for a status bar orientation.
    ios::CGRect listFrame(int orientation) const;

    std::vector<ios::PromoterRecord> _mPromoterDatas;
    ios::PromotionListView* _mTableView = nullptr;
    std::shared_ptr<ios::UIView> _mLoadingWaitView;
    std::shared_ptr<ios::UILabel> _mLoadingStatusLabel;
    std::shared_ptr<ios::UIImageView> _mNoNetworkImageView;
    std::shared_ptr<ios::UIActivityIndicatorView> _mLoadingActivityIndicator;
    // Not owned: the game's root view controller lives as long as the
    // application.
    std::weak_ptr<ios::UIViewController> _mrootViewController;
};

}
