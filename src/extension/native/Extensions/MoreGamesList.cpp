#include "extension/native/Extensions/MoreGamesList.h"

#include "extension/native/Extensions/UMTableViewCell.h"

namespace native {

using namespace ios;

int MoreGamesList::numberOfRows(int records, bool allLoaded)
{
    if (allLoaded)
        return records;
    return records > 0 ? records + 1 : 0;
}

std::shared_ptr<UITableViewCell> MoreGamesList::promoterCell(UITableView& table, const PromoterRecord& record)
{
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
    return bottom > scrollView.contentSize().height - nextPageDistance && !list.isAllLoaded() && !list.isLoading();
}

MoreGamesList::Cover MoreGamesList::makeCover(CGRect frame, UIColor background, double labelWidth, double labelY, double spinnerY)
{
    Cover cover;
    cover.view = std::make_shared<UIView>(frame);
    cover.view->setBackgroundColor(background);
    cover.view->setAutoresizesSubviews(true);
    double width = frame.size.width;

    cover.label = std::make_shared<UILabel>(CGRectMake((width - labelWidth) / 2, labelY, labelWidth, 21));
    cover.label->setBackgroundColor(UIColor::clearColor());
    cover.label->setTextColor(UIColor::whiteColor());
    cover.label->setFont(UIFont::fontWithName("Helvetica-Bold", 15));
    cover.label->setText(loadingText);
    cover.label->setTextAlignment(NSTextAlignmentCenter);
    cover.label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    cover.view->addSubview(cover.label);

    cover.spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    cover.spinner->setBackgroundColor(UIColor::clearColor());
    cover.spinner->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    cover.spinner->setFrame(CGRectMake((width - 30) / 2, spinnerY, 30, 30));
    cover.view->addSubview(cover.spinner);
    cover.spinner->startAnimating();
    return cover;
}

void MoreGamesList::showNoNetwork(UIView& cover, UIActivityIndicatorView& spinner,
                                  std::shared_ptr<UIImageView>& picture, UILabel& label)
{
    spinner.setHidden(true);
    if (!picture) {
        picture = std::make_shared<UIImageView>(UIImage::imageNamed("um_no_network.png"));
        CGSize size = picture->image() ? picture->image()->size() : CGSize {};
        picture->setFrame(CGRectMake((cover.frame().size.width - size.width) / 2, 100, size.width, size.height));
    }
    if (!picture->superview())
        cover.addSubview(picture);
    label.setText(failedText);
}

}
