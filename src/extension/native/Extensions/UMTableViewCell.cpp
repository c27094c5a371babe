/*
 * Builds and lays out one promotion row. The constructor styles the labels and adds a remote icon
 * view that shows a placeholder, and setImageURL passes a URL on to that view. layoutSubviews
 * centres the icon vertically on each layout pass and places the title and detail labels to its
 * right. The labels are positioned from the icon's frame, so they follow wherever the icon is put.
 */
#include "extension/native/Extensions/UMTableViewCell.h"

#include "ios/UIScreen.h"

namespace native {

using namespace ios;

UMTableViewCell::UMTableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier))
{
    textLabel()->setFont(UIFont::fontWithName("Helvetica-Bold", 15));
    textLabel()->setBackgroundColor(UIColor::clearColor());
    // Only some cell styles have a detail label, so it is styled only when one is present.
    if (detailTextLabel()) {
        detailTextLabel()->setFont(UIFont::fontWithName("Helvetica", 12));
        detailTextLabel()->setBackgroundColor(UIColor::clearColor());
    }
    // This frame is provisional: layoutSubviews replaces its y with the vertically centred value.
    _mImageView = std::make_shared<RemoteImageView>(UIImage::imageNamed("um_placeholder.png"));
    _mImageView->setFrame(CGRectMake(20, 6, iconSize, iconSize));
    contentView()->addSubview(_mImageView);
}

UMTableViewCell::~UMTableViewCell() = default;

void UMTableViewCell::setImageURL(const std::string& url)
{
    if (_mImageView)
        _mImageView->setImageURL(url);
}

void UMTableViewCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    CGRect b = bounds();
    double h = b.size.height;
    // Centres the icon in the row; a 64-point row gives (64 - 48) / 2 = 8.
    double top = (h - iconSize) / 2;
    // Rasterizing at the screen scale keeps the rounded icon sharp on high-density screens.
    double scale = UIScreen::mainScreen().scale();
    if (_mImageView) {
        _mImageView->setFrame(CGRectMake(20, top, iconSize, iconSize));
        CALayer& icon = _mImageView->layer();
        icon.setCornerRadius(1);
        icon.setMasksToBounds(true);
        // Rasterization is set only where the layer reports support for it.
        if (icon.respondsToShouldRasterize()) {
            icon.setShouldRasterize(true);
            icon.setRasterizationScale(scale);
        }
    }
    if (layer().respondsToShouldRasterize()) {
        layer().setShouldRasterize(true);
        layer().setRasterizationScale(scale);
    }
    CGRect icon = _mImageView ? _mImageView->frame() : CGRectMake(20, top, iconSize, iconSize);
    // Labels start 20 points past the icon's right edge: 20 + 48 + 20 = 88.
    double x = icon.origin.x + icon.size.width + 20;
    // For a 320-point-wide row, the title is 200 wide and the detail 220 wide, both starting at x
    // = 88.
    CGRect title = CGRectMake(x, top + 4, b.size.width - 120, 17);
    textLabel()->setFrame(title);
    if (detailTextLabel())
        detailTextLabel()->setFrame(CGRectMake(x, title.origin.y + title.size.height + 8, b.size.width - 100, 14));
}

}
