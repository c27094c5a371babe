#pragma once

#include "ios/UIActivityIndicatorView.h"
#include "ios/UIImageView.h"
#include "ios/UILabel.h"
#include "ios/UITableViewCell.h"
#include "ios/UITableViewDataSource.h"
#include "ios/UITableViewDelegate.h"
#include "ios/promotion/PromoterRecord.h"
#include "ios/promotion/PromotionListDelegate.h"
#include "ios/promotion/PromotionListView.h"

#include <memory>
#include <vector>

namespace native {

// What the more-games pop-up and the full-screen list share: the records
// and the list view, the rows rule, the two kinds of cell, asking for the
// next page near the end, the loading cover and its no-network state, and
// what a loaded or failed page does to them. Each list derives from it,
// makes its list view and cover with its own layout numbers, and makes
// its cells and handles a chosen row itself.
class MoreGamesList : public ios::UITableViewDelegate,
                      public ios::UITableViewDataSource,
                      public ios::PromotionListDelegate {
public:
    static constexpr const char* promoterCellIdentifier = "UMPromoterCell";
    static constexpr const char* loadingCellIdentifier = "UMLoadingCell";
    static constexpr double rowHeight = 70;
    // How close the end of the list comes before the next page is asked.
    static constexpr double nextPageDistance = 30;
    static constexpr int pageSize = 15;
    static constexpr const char* loadingText = "Loading data. Please wait...";
    static constexpr const char* failedText = "Sorry, Network error. Please try it again later.";

    ~MoreGamesList() override;

    // The number of rows for n records: n + 1 (the loading row last) while
    // more can load and n > 0; none while more can load and n = 0; n once
    // all are loaded.
    static int numberOfRows(int records, bool allLoaded);

    // A promoter row's cell, reused or new, showing the record.
    static std::shared_ptr<ios::UITableViewCell> promoterCell(ios::UITableView& table, const ios::PromoterRecord& record);
    // The loading row's cell, reused or new; a new one gets its label and
    // spinner at the given frames.
    static std::shared_ptr<ios::UITableViewCell> loadingCell(ios::UITableView& table, ios::CGRect labelFrame, ios::CGRect spinnerFrame);

    // Whether a scroll brought the end of the list near enough, with no
    // page on its way and more to load.
    static bool wantsNextPage(const ios::UIScrollView& scrollView, const ios::PromotionListView& list);

    int numberOfSectionsInTableView(ios::UITableView& tableView) override;
    int numberOfRowsInSection(ios::UITableView& tableView, int section) override;
    double heightForRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    void removeLoadingMaskView();
    // The no-network state: the spinner hidden, the picture made the first
    // time and put on the cover, the label's text changed.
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

protected:
    MoreGamesList() = default;

    // The loading cover over the list: its background, its label and its
    // spinner (started) at frames made from the cover's width.
    void makeCover(ios::CGRect frame, ios::UIColor background, double labelWidth, double labelY, double spinnerY);

    std::vector<ios::PromoterRecord> _mPromoterDatas;
    ios::PromotionListView* _mTableView = nullptr;
    std::shared_ptr<ios::UIView> _mLoadingWaitView;
    std::shared_ptr<ios::UILabel> _mLoadingStatusLabel;
    std::shared_ptr<ios::UIImageView> _mNoNetworkImageView;
    std::shared_ptr<ios::UIActivityIndicatorView> _mLoadingActivityIndicator;
};

}
