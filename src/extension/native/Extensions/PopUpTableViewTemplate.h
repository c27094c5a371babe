#pragma once

#include "ios/UIActivityIndicatorView.h"
#include "ios/UIAlertView.h"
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

// The more-games pop-up offered at start: an alert with the promotion list
// inside it, above its "Back" and "View More" buttons, and a cover over
// the list while the first page loads or when none could be loaded.
class PopUpTableViewTemplate : public ios::UIAlertView,
                               public ios::UITableViewDelegate,
                               public ios::UITableViewDataSource,
                               public ios::PromotionListDelegate {
public:
    using ios::UIAlertView::UIAlertView;
    ~PopUpTableViewTemplate() override;

    // initWithFrame:currentViewController: the set-up of an alert made with
    // its title, message, delegate and buttons. Call it on a shared alert.
    PopUpTableViewTemplate& initWithFrame(ios::CGRect frame, const ios::UIViewControllerPtr& currentViewController);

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

private:
    std::vector<ios::PromoterRecord> _mPromoterDatas;
    ios::PromotionListView* _mTableView = nullptr;
    std::shared_ptr<ios::UIView> _mLoadingWaitView;
    std::shared_ptr<ios::UILabel> _mLoadingStatusLabel;
    std::shared_ptr<ios::UIImageView> _mNoNetworkImageView;
    std::shared_ptr<ios::UIActivityIndicatorView> _mLoadingActivityIndicator;
};

}
