#pragma once

#include "ios/UIActivityIndicatorView.h"
#include "ios/UIImageView.h"
#include "ios/UILabel.h"
#include "ios/UITableViewCell.h"
#include "ios/promotion/PromoterRecord.h"
#include "ios/promotion/PromotionListView.h"

#include <memory>
#include <vector>

namespace native {

// What the more-games pop-up and the full-screen list share: the rows
// rule, the two kinds of cell, asking for the next page near the end, the
// loading cover and its no-network state. Each list keeps its own fields
// and layout numbers and calls these.
class MoreGamesList {
public:
    static constexpr const char* promoterCellIdentifier = "UMPromoterCell";
    static constexpr const char* loadingCellIdentifier = "UMLoadingCell";
    static constexpr double rowHeight = 70;
    // How close the end of the list comes before the next page is asked.
    static constexpr double nextPageDistance = 30;
    static constexpr int pageSize = 15;
    static constexpr const char* loadingText = "Loading data. Please wait...";
    static constexpr const char* failedText = "Sorry, Network error. Please try it again later.";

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

    // The loading cover over the list: its background, its label and its
    // spinner (started) at frames made from the cover's width.
    struct Cover {
        std::shared_ptr<ios::UIView> view;
        std::shared_ptr<ios::UILabel> label;
        std::shared_ptr<ios::UIActivityIndicatorView> spinner;
    };
    static Cover makeCover(ios::CGRect frame, ios::UIColor background, double labelWidth, double labelY, double spinnerY);

    // The no-network state: the spinner hidden, the picture made the first
    // time and put on the cover, the label's text changed.
    static void showNoNetwork(ios::UIView& cover, ios::UIActivityIndicatorView& spinner,
                              std::shared_ptr<ios::UIImageView>& picture, ios::UILabel& label);
};

}
