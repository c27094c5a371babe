/*
 * Implements what both promotion lists share. The row count is the records plus a trailing loading
 * row while more can load, and static helpers build both kinds of cell. A scroll near the end asks
 * for the next page. A loaded page appends records and removes the cover, while a failed first
 * load switches the cover to its no-network state. The destructor detaches the load delegate from
 * the list.
 */
#include "extension/native/Extensions/MoreGamesList.h"

#include "extension/native/Extensions/UMTableViewCell.h"

namespace native {

using namespace ios;

MoreGamesList::~MoreGamesList()
{
    // The load delegate is cleared so the list no longer calls back into this object. _mTableView
    // does not own the list.
    if (_mTableView)
        _mTableView->setDataLoadDelegate({});
    _mTableView = nullptr;
}

int MoreGamesList::numberOfRows(int records, bool allLoaded)
{
    if (allLoaded)
        return records;
    // Example: 15 records with more to come give 16 rows; 0 records give 0, leaving the cover
    // alone; 15 with all loaded give 15.
    return records > 0 ? records + 1 : 0;
}

std::shared_ptr<UITableViewCell> MoreGamesList::promoterCell(UITableView& table, const PromoterRecord& record)
{
    // A reused cell of another type fails the cast and is replaced with a new one.
    auto cell = std::dynamic_pointer_cast<UMTableViewCell>(table.dequeueReusableCellWithIdentifier(promoterCellIdentifier));
    if (!cell)
        cell = std::make_shared<UMTableViewCell>(UITableViewCellStyleSubtitle, promoterCellIdentifier);
    cell->textLabel()->setText(record.objectForKey("title"));
    cell->detailTextLabel()->setText(record.objectForKey("ad_words"));
    cell->setImageURL(record.objectForKey("icon"));
    return cell;
}

std::shared_ptr<UITableViewCell> MoreGamesList::loadingCell(UITableView& table, CGRect labelFrame, CGRect spinnerFrame)
{
    // A reused loading cell keeps its existing label and spinner, so the frames apply only to a
    // new cell.
    if (auto cell = table.dequeueReusableCellWithIdentifier(loadingCellIdentifier))
        return cell;
    auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyleSubtitle, loadingCellIdentifier);
    auto label = std::make_shared<UILabel>(labelFrame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->setText("Loading...");
    cell->contentView()->addSubview(label);
    auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    spinner->setBackgroundColor(UIColor::clearColor());
    spinner->setFrame(spinnerFrame);
    spinner->startAnimating();
    cell->contentView()->addSubview(spinner);
    return cell;
}

bool MoreGamesList::wantsNextPage(const UIScrollView& scrollView, const PromotionListView& list)
{
    double bottom = scrollView.contentOffset().y + scrollView.bounds().size.height - scrollView.contentInset().bottom;
    // Example: offset 400 plus height 300 minus inset 0 gives 700. With a content height of 720,
    // 700 > 690, so a page is wanted unless one is loading or all are loaded.
    return bottom > scrollView.contentSize().height - nextPageDistance && !list.isAllLoaded() && !list.isLoading();
}

void MoreGamesList::makeCover(CGRect frame, UIColor background, double labelWidth, double labelY, double spinnerY)
{
    _mLoadingWaitView = std::make_shared<UIView>(frame);
    _mLoadingWaitView->setBackgroundColor(background);
    _mLoadingWaitView->setAutoresizesSubviews(true);
    double width = frame.size.width;

    // The label is centred horizontally. A 255-wide cover and a 150-wide label give x = 52.5.
    _mLoadingStatusLabel = std::make_shared<UILabel>(CGRectMake((width - labelWidth) / 2, labelY, labelWidth, 21));
    _mLoadingStatusLabel->setBackgroundColor(UIColor::clearColor());
    _mLoadingStatusLabel->setTextColor(UIColor::whiteColor());
    _mLoadingStatusLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 15));
    _mLoadingStatusLabel->setText(loadingText);
    _mLoadingStatusLabel->setTextAlignment(NSTextAlignmentCenter);
    _mLoadingStatusLabel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    _mLoadingWaitView->addSubview(_mLoadingStatusLabel);

    _mLoadingActivityIndicator = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    _mLoadingActivityIndicator->setBackgroundColor(UIColor::clearColor());
    _mLoadingActivityIndicator->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    // The 30-point spinner is centred too, at (255 − 30) / 2 = 112.5 for a 255-wide cover.
    _mLoadingActivityIndicator->setFrame(CGRectMake((width - 30) / 2, spinnerY, 30, 30));
    _mLoadingWaitView->addSubview(_mLoadingActivityIndicator);
    _mLoadingActivityIndicator->startAnimating();
}

int MoreGamesList::numberOfSectionsInTableView(UITableView&)
{
    return 1;
}

int MoreGamesList::numberOfRowsInSection(UITableView&, int)
{
    // With no list view, the count is taken as not all loaded.
    return numberOfRows(static_cast<int>(_mPromoterDatas.size()), _mTableView && _mTableView->isAllLoaded());
}

double MoreGamesList::heightForRowAtIndexPath(UITableView&, NSIndexPath)
{
    return rowHeight;
}

void MoreGamesList::removeLoadingMaskView()
{
    // The cover is removed only while it is in a view.
    if (_mLoadingWaitView && _mLoadingWaitView->superview())
        _mLoadingWaitView->removeFromSuperview();
}

void MoreGamesList::loadDataFailed()
{
    // This needs the cover, spinner and label that makeCover builds; before that it does nothing.
    if (!_mLoadingWaitView || !_mLoadingActivityIndicator || !_mLoadingStatusLabel)
        return;
    _mLoadingActivityIndicator->setHidden(true);
    if (!_mNoNetworkImageView) {
        _mNoNetworkImageView = std::make_shared<UIImageView>(UIImage::imageNamed("um_no_network.png"));
        // A missing picture gives a zero size, so the view sits at the centre with no extent.
        CGSize size = _mNoNetworkImageView->image() ? _mNoNetworkImageView->image()->size() : CGSize {};
        _mNoNetworkImageView->setFrame(CGRectMake((_mLoadingWaitView->frame().size.width - size.width) / 2, 100, size.width, size.height));
    }
    // Repeated failures add the picture only once.
    if (!_mNoNetworkImageView->superview())
        _mLoadingWaitView->addSubview(_mNoNetworkImageView);
    _mLoadingStatusLabel->setText(failedText);
}

void MoreGamesList::promotionListDidLoad(PromotionListView& list, const std::vector<PromoterRecord>& promoters)
{
    // Three cases. New records remove the cover, append and reload. An empty page before any
    // records means failure. An empty page after some records just reloads, so the loading row can
    // go once all are loaded.
    if (!promoters.empty()) {
        removeLoadingMaskView();
        _mPromoterDatas.insert(_mPromoterDatas.end(), promoters.begin(), promoters.end());
        list.reloadData();
    } else if (_mPromoterDatas.empty()) {
        loadDataFailed();
    } else {
        list.reloadData();
    }
}

void MoreGamesList::didFailWithError(PromotionListView& list, const NSError&)
{
    // An error after some pages keeps the list shown; only a first-load error shows the no-network
    // state.
    if (!_mPromoterDatas.empty())
        list.reloadData();
    else
        loadDataFailed();
}

void MoreGamesList::scrollViewDidScroll(UIScrollView& scrollView)
{
    // This is checked on every scroll; wantsNextPage's isLoading test keeps a second request from
    // starting while one is pending.
    if (_mTableView && wantsNextPage(scrollView, *_mTableView))
        _mTableView->requestMorePromoterInBackground();
}

}
